#pragma once

#include "platform/Advertising.h"

namespace platform::desktop {

/// The desktop's rewarded video: a short clip of our own, drawn by the game's presenter. It needs neither
/// initialisation nor a network.
class ClipAdvertising final : public Advertising {
public:
    static constexpr double clipSeconds = 5;

    void Initialize(const std::string& /*applicationId*/) override {}
    [[nodiscard]] bool IsAvailable() const override { return true; }

    void SetListener(Listener listener) override { _listener = std::move(listener); }
    void SetClipPresenter(ClipPresenter* presenter) override { _presenter = presenter; }

    void LoadRewardedVideo(const std::string& unitId) override;
    [[nodiscard]] bool IsRewardedVideoReady() const override;
    void ShowRewardedVideo() override;

    /// Moves the clip on and reports what has happened since the last call.
    void Advance(double seconds);

private:
    enum class State { Idle, Starting, Refusing, Playing, Leaving };

    void Begin();
    void Play(double seconds);
    void End();
    void Report(AdEvent event);

    Listener _listener;
    ClipPresenter* _presenter = nullptr;
    State _state = State::Idle;
    double _secondsPlayed = 0;
    bool _isLoaded = false;
    bool _isLoadUnreported = false;
};

} // namespace platform::desktop
