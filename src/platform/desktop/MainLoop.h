#pragma once

#include "platform/desktop/window/InputTranslator.h"

#include <chrono>
#include <optional>

struct SDL_WindowEvent;

namespace platform::desktop {

class SdlWindow;
class Services;
struct WindowShape;

/// Drives an application at 30 frames a second, and sleeps between frames. A minimised window is not the
/// application's background: it goes on, a frame a second, and draws nothing.
class MainLoop {
public:
    MainLoop(Application& application, SdlWindow& window, Services& services);

    /// Returns once the window is closed or the process is told to stop, after the exit notice, with the
    /// window's shape as it was when the close came, before it was hidden.
    WindowShape Run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void RunFrame();
    void WaitForNextFrame();
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void FitScreenOnceSettled();
    void Hide();
    void Show();

    Application& _application;
    SdlWindow& _window;
    Services& _services;
    InputTranslator _input;
    Time _lastFrame;
    Time _nextFrame;
    /// While the window's size is still changing, the screen is scaled into it as it was.
    std::optional<Time> _settlesAt;
    bool _isShown = true;
    bool _isClosing = false;
};

} // namespace platform::desktop
