/*
 * Checks ad support, then locks input and records the promised reward before asking for the video.
 */
#include "online/RewardedVideoOffer.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/UFS.h"
#include "online/Ads.h"
#include "ui/popups/PortraitPopUps.h"

namespace wickerlore {

bool IsRewardedVideoOnHand() {
    return App::Ads().AdIsReady(AdType::RewardedVideo) || App::CurrentMode() == Mode::Debug;
}

bool OfferRewardedVideo(const RewardedVideoAdReward& reward) {
    // On a device without ads this returns before input is locked or an earlier promised reward is
    // overwritten.
    if (!App::State().adsSupported) {
        PopUps::ErrorPopUp(UFS::Out("ads_unavailable_for_device"));
        return false;
    }
    App::UserInteraction(Input::LockedWithOverlay);
    App::State().rewardedVideoAdReward = reward;
    return App::Ads().ShowAd(AdType::RewardedVideo);
}

} // namespace wickerlore
