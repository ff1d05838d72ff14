#pragma once

#include "online/AdClipPresenter.h"
#include "online/Ads.h"

namespace wickerlore {

/// Rewarded videos from the device's advertising service. It keeps one loaded, holds the game still and
/// silent while one plays, and has the main screen pay or take back the promised reward.
class AdNetworkAds final : public Ads {
public:
    AdNetworkAds() = default;
    ~AdNetworkAds() override;
    AdNetworkAds(const AdNetworkAds&) = delete;
    AdNetworkAds& operator=(const AdNetworkAds&) = delete;

    void Setup() override;
    bool ShowAd(AdType type) override;
    [[nodiscard]] bool AdIsReady(AdType type) const override;

private:
    enum class AntiReward { Withhold, Give };

    [[nodiscard]] bool MayShow(AdType type) const;
    void OnEvent(platform::AdEvent event, platform::AdFormat format);
    void RequestRewardedVideoAd();
    void EndOfRewardedVideoAd(AntiReward antiReward);

    /// Null unless the device has a service that works.
    platform::Advertising* _service = nullptr;
    AdClipPresenter _presenter;
};

} // namespace wickerlore
