#pragma once

namespace wickerlore {

enum class AdType { Banner, Interstitial, RewardedVideo };

/// The game's way to advertising. This base has none to show.
class Ads {
public:
    virtual ~Ads() = default;

    virtual void Setup() {}

    /// Whether something counts as shown. Before asking for a video, store the promised reward and lock
    /// input.
    virtual bool ShowAd(AdType /*type*/) { return false; }
    virtual void HideAd(AdType /*type*/) {}
    [[nodiscard]] virtual bool AdIsReady(AdType /*type*/) const { return false; }
};

namespace App {

[[nodiscard]] wickerlore::Ads& Ads();

/// Puts the ad network's adapter in place, unless the device is low on memory.
void SetupAds();

} // namespace App
} // namespace wickerlore
