#pragma once

#include "core/App.h"
#include "core/RunLocal.h"
#include "platform/Application.h"

#include <memory>

namespace wickerlore {

class Startup;

/// One run of the game on a device: it starts the game, passes the device's notices on, and ends the run.
class Application final : public platform::Application {
public:
    /// The device must outlive the application.
    Application(platform::Device& device, const LaunchSettings& settings);
    ~Application() override;

    void OnFrame(double seconds) override;
    void OnTouch(const platform::TouchEvent& touch) override;
    void OnWheel(const platform::WheelEvent& wheel) override;
    void OnKey(platform::Key key) override;
    void OnText(std::string_view text) override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnExit() override;
    void OnHidden() override;
    void OnShown() override;
    void OnResize() override;
    void OnExposed() override;
    void OnContextCreated() override;

private:
    /// What the game does when the player looks away: it keeps what they have, and the music pauses.
    static void SaveAndFallSilent();

    Run _run;
    std::shared_ptr<Startup> _startup;
    bool _isHidden = false;
};

} // namespace wickerlore
