/*
 * Puts at most one icon in the corner and decides afresh which one after a tap. The check clears
 * the children, works out from timestamps whether a rating or a video is due, and adds the winner
 * through a shared helper whose tap handler runs the check again. The rating's timestamp is kept
 * with the user's data, those of the videos in the app state.
 */
#include "screens/main/TopRightOffers.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/InputLock.h"
#include "core/display/Position.h"
#include "core/display/ScreenSizer.h"
#include "core/timing/GameTime.h"
#include "engine/display/Image.h"
#include "online/RewardedVideoOffer.h"
#include "player/UserData.h"
#include "ui/graphics/Animations.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/FeedbackPopUps.h"
#include "utils/Maths.h"

namespace wickerlore {
namespace {

constexpr double secondsPerDay = 24 * 60 * 60;
constexpr double quietAfterDeclinedRating = 15 * secondsPerDay;
constexpr double quietAfterRating = 60 * secondsPerDay;
constexpr double quietAfterWatchAdIcon = 300;
constexpr double quietAfterAlienOffer = 180;
constexpr double iconMargin = 4;

bool IsVideoOfferDue(double lastTimestamp, double quietSeconds) {
    return IsRewardedVideoOnHand() && App::HasTimestampExpired(lastTimestamp, quietSeconds);
}

} // namespace

TopRightOffers::TopRightOffers() {
    CheckDisplayTopRightIcon();
}

bool TopRightOffers::LastRateUsRequestTimestampCheck() {
    const AppVars& appVars = UserData::User().appVars;
    // A player who has not answered counts as one who declined: 15 days, or 1,296,000 seconds, of
    // quiet instead of 60 days.
    const double quietSeconds =
        appVars.userOptedToRateApp.value_or(false) ? quietAfterRating : quietAfterDeclinedRating;
    // Zero stands for never asked, so the request is due at once.
    return appVars.lastRateUsRequestTimestamp == 0 ||
           App::HasTimestampExpired(appVars.lastRateUsRequestTimestamp, quietSeconds);
}

bool TopRightOffers::LastAlienAdOfferTimestampCheck() {
    return IsVideoOfferDue(App::State().lastAlienAdOfferTimestamp, quietAfterAlienOffer);
}

void TopRightOffers::CheckDisplayTopRightIcon() {
    DisposeChildren();
    // The first launch shows no icon at all.
    if (UserData::User().appVars.totalTimesAppOpened <= 1) {
        return;
    }
    const bool ratingIsDue = LastRateUsRequestTimestampCheck();
    const bool videoIsDue =
        IsVideoOfferDue(App::State().lastWatchAddIconAddedTimestamp, quietAfterWatchAdIcon);
    // The roll is made only when both are due. If the rating loses it, the branch below shows the
    // video instead.
    if (ratingIsDue && (!videoIsDue || Maths::ChanceRoll(App::Random(), 50))) {
        AddIcon("icons/small/rate-us", "requestReviewIconImage", [] { PopUps::RatingsRequestPopUp(); });
    } else if (videoIsDue) {
        AddWatchAdIcon();
    }
}

void TopRightOffers::AddWatchAdIcon() {
    if (App::State().adsSupported || App::CurrentMode() == Mode::Debug) {
        AddIcon("icons/small/single-gem", "watchAdIconImage", PopUps::WatchAdPopUp);
        // The quiet time runs from showing the icon, not from tapping it, so a tap within 300
        // seconds does not bring the same offer straight back.
        App::State().lastWatchAddIconAddedTimestamp = App::State().currentTimestampInSeconds;
    }
}

void TopRightOffers::AddIcon(std::string_view textureName, std::string name,
                             std::function<void()> showPopUp) {
    const auto icon = Assets::CreateImage(textureName);
    icon->SetName(std::move(name));
    AddChild(icon);
    Position::AnchorTo(*icon, Anchor::TopRight, {-iconMargin, iconMargin + App::Metrics().topOffset});
    Animations::LoopAnimate(*icon, icon->Guard([target = icon.get()] { Animations::Shake(*target); }),
                            {.ID = icon->Name()});
    // The check disposes this icon, so it comes last.
    App::OnTap(*icon, this, [this, show = std::move(showPopUp)] {
        show();
        CheckDisplayTopRightIcon();
    });
}

} // namespace wickerlore
