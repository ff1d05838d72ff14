#pragma once

#include "platform/desktop/window/InputTranslator.h"

#include <chrono>

struct SDL_WindowEvent;

namespace platform::desktop {

class SdlWindow;
class Services;
struct WindowShape;

/// Drives an application at 30 frames a second. It sleeps between frames, and runs none while minimised.
class MainLoop {
public:
    MainLoop(Application& application, SdlWindow& window, Services& services);

    /// Returns once the window is closed or the process is told to stop, after the exit notice, with the
    /// window's shape as it was when the close came, before it was hidden.
    WindowShape Run();

private:
    using Time = std::chrono::steady_clock::time_point;

    void RunFrame();
    void SleepUntilNextFrame();
    void WaitWhileMinimised();
    void HandleEvents();
    void HandleWindowEvent(const SDL_WindowEvent& event);
    void Activate();
    void Deactivate();

    Application& _application;
    SdlWindow& _window;
    Services& _services;
    InputTranslator _input;
    Time _lastFrame;
    Time _nextFrame;
    bool _isActive = true;
    bool _isClosing = false;
};

} // namespace platform::desktop
