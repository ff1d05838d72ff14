#pragma once

#include <functional>
#include <string>

namespace platform {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

enum class AdEvent {
    Loaded,
    Opened,
    VideoBegan,
    VideoEnded,
    RewardDelivered,
    Closed,
    Failed,
    LeftApplication
};

/// Draws the video of a service that has no view of its own. It is called while the game is stopped.
class ClipPresenter {
public:
    virtual ~ClipPresenter() = default;

    /// Covers the game with a clip of this length. `onCloseTapped` tells the service that the player leaves.
    virtual void Open(double lengthSeconds, std::function<void()> onCloseTapped) = 0;
    /// Shows the clip as it is this far in.
    virtual void Seek(double seconds) = 0;
    virtual void Close() = 0;
};

/// An ad network's rewarded videos. Events arrive between frames, never inside a call to the service.
class Advertising {
public:
    using Listener = std::function<void(AdEvent, AdFormat)>;

    virtual ~Advertising() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    [[nodiscard]] virtual bool IsAvailable() const = 0;

    virtual void SetListener(Listener listener) = 0;
    /// The presenter must be withdrawn, with null, before it is destroyed.
    virtual void SetClipPresenter(ClipPresenter* presenter) = 0;

    virtual void LoadRewardedVideo(const std::string& unitId) = 0;
    [[nodiscard]] virtual bool IsRewardedVideoReady() const = 0;
    virtual void ShowRewardedVideo() = 0;
};

} // namespace platform
