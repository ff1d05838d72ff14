#pragma once

#include <string_view>

/// What the player has already been asked.
namespace wickerlore::UserData {

[[nodiscard]] bool IsNoticeAlreadyViewed(std::string_view noticeID);

/// Drops the expired notices. It does not save.
void RefreshNotices();

/// Records the answer to a rating request, and saves.
void UpdateRateAppSaveData(bool userOptedToRateApp);

} // namespace wickerlore::UserData
