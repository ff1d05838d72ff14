/*
 * Answers from the live record which notices the player has seen, prunes them, and stamps the
 * answer to a rating request.
 */
#include "player/Notices.h"

#include "core/AppState.h"
#include "core/timing/GameTime.h"
#include "player/UserData.h"

#include <algorithm>

namespace wickerlore::UserData {

bool IsNoticeAlreadyViewed(std::string_view noticeID) {
    const auto& notices = User().appVars.notices;
    return std::ranges::find(notices, noticeID, &Notice::ID) != notices.end();
}

void RefreshNotices() {
    // The lookup above goes by presence alone, so an erased notice counts as not viewed again.
    std::erase_if(User().appVars.notices, [](const Notice& notice) {
        return App::HasTimestampExpired(notice.timestamp, notice.expiryInSeconds);
    });
}

void UpdateRateAppSaveData(bool userOptedToRateApp) {
    AppVars& vars = User().appVars;
    vars.lastRateUsRequestTimestamp = App::State().currentTimestampInSeconds;
    vars.userOptedToRateApp = userOptedToRateApp;
    SaveUserData();
}

} // namespace wickerlore::UserData
