/*
 * Runs rewarded videos through the device's advertising service. `Setup` registers a listener and
 * the clip presenter and asks for the first video. `ShowAd` starts one, and what follows arrives
 * through `OnEvent`, which stops the game, has the main screen pay, and starts the game again. The
 * reward promised in the app state links the steps: if it is still stored when the ad closes, it
 * is taken back.
 */
#include "online/AdNetworkAds.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "core/DeviceInfo.h"
#include "core/InputLock.h"
#include "core/Sounds.h"
#include "core/UFS.h"
#include "core/navigation/Screens.h"
#include "online/AnalyticsTracker.h"
#include "platform/Device.h"
#include "ui/popups/PortraitPopUps.h"

#include <utility>

namespace wickerlore {
namespace {

using platform::AdEvent;

void StartOfRewardedVideoAd() {
    App::UserInteraction(Input::On);
    Sounds::StopAllSoundsAndMusic();
    // Remembered so that only the first of a video's two ends resumes the music.
    App::State().rewardedVideoAdShowing = true;
    App::StopRendering();
}

} // namespace

// The service holds a callback bound to this object and a pointer to its `_presenter`, so both are
// unhooked before they would dangle.
AdNetworkAds::~AdNetworkAds() {
    if (_service != nullptr) {
        _service->SetListener(nullptr);
        _service->SetClipPresenter(nullptr);
    }
}

void AdNetworkAds::Setup() {
    platform::Advertising* service = App::Device().advertising;
    const Platform system = App::Profile().platform;
    if (service != nullptr && (system == Platform::Android || system == Platform::IOS)) {
        service->Initialize(App::adNetworkAppID);
    }
    App::State().adsSupported = service != nullptr && service->IsAvailable();
    if (!App::State().adsSupported) {
        AnalyticsTracker::TrackError(
            fmt::format("[Ads] The ad network is not supported on this platform: {}", ToText(system)));
        return;
    }
    // Set only after the service has proved available, because a null `_service` is what makes
    // `MayShow` refuse every type.
    _service = service;
    _service->SetListener(std::bind_front(&AdNetworkAds::OnEvent, this));
    _service->SetClipPresenter(&_presenter);
    RequestRewardedVideoAd();
}

bool AdNetworkAds::ShowAd(AdType type) {
    if (!MayShow(type)) {
        return false;
    }
    if (type != AdType::RewardedVideo) {
        return type == AdType::Banner && App::bannerAdsEnabled;
    }
    if (!AdIsReady(type)) {
        // The caller has locked input before asking. With no video there will be no end event to
        // unlock it, so it has to happen here.
        App::UserInteraction(Input::On);
        PopUps::ErrorPopUp(UFS::Out("rewarded_video_ad_unavailable"));
        return false;
    }
    _service->ShowRewardedVideo();
    return true;
}

bool AdNetworkAds::AdIsReady(AdType type) const {
    return type == AdType::RewardedVideo && MayShow(type) && _service->IsRewardedVideoReady();
}

bool AdNetworkAds::MayShow(AdType type) const {
    // The player asks for a rewarded video, so those stay on in a build without advertising.
    return _service != nullptr && (App::adsEnabled || type == AdType::RewardedVideo);
}

void AdNetworkAds::OnEvent(AdEvent event, platform::AdFormat format) {
    if (format != platform::AdFormat::RewardedVideo && event != AdEvent::RewardDelivered) {
        return;
    }
    switch (event) {
    case AdEvent::VideoBegan:
        StartOfRewardedVideoAd();
        break;
    case AdEvent::VideoEnded:
        // The end of the video does not settle the reward yet, so a promise that is still stored
        // is left alone. `Closed` takes it back if it is there by then.
        EndOfRewardedVideoAd(AntiReward::Withhold);
        break;
    case AdEvent::RewardDelivered:
        App::CurrentMain().GiveRewardVideoAd();
        break;
    case AdEvent::Closed:
        EndOfRewardedVideoAd(AntiReward::Give);
        break;
    case AdEvent::Failed:
        EndOfRewardedVideoAd(AntiReward::Give);
        AnalyticsTracker::TrackError("[Ads] Rewarded video failed to load.");
        break;
    case AdEvent::Loaded:
        Debug::Trace("[Ads] A rewarded video is ready.");
        break;
    case AdEvent::Opened:
        Debug::Trace("[Ads] An ad was opened.");
        break;
    case AdEvent::LeftApplication:
        Debug::Trace("[Ads] The player left the game for an ad.");
        break;
    }
}

void AdNetworkAds::RequestRewardedVideoAd() {
    _service->LoadRewardedVideo(App::rewardedVideoAdUnitID);
}

void AdNetworkAds::EndOfRewardedVideoAd(AntiReward antiReward) {
    // This is a reference into the app state, so both flags below are worked out before
    // `GiveAntiRewardVideoAd` gets a chance to change the promise.
    const std::optional<RewardedVideoAdReward>& reward = App::State().rewardedVideoAdReward;
    const bool takesBackReward = antiReward == AntiReward::Give && reward;
    // A battle that goes on after all sets its own music.
    const bool restartsBattle = takesBackReward && reward->type == RewardedVideoAdReward::Type::SkipBattle;
    if (takesBackReward) {
        App::CurrentMain().GiveAntiRewardVideoAd();
    }
    RequestRewardedVideoAd();
    App::UserInteraction(Input::On);
    // A watched video ends twice. A second resumption would put the hero's music over a prison's or a
    // battle's.
    if (std::exchange(App::State().rewardedVideoAdShowing, false) && !restartsBattle) {
        Sounds::ResumePreviousPlaylist();
    }
    App::StartRendering();
}

} // namespace wickerlore
