#pragma once

#include "platform/Input.h"

#include <string_view>

namespace platform {

/// What a platform's main loop drives. Every call arrives on the game's thread.
class Application {
public:
    virtual ~Application() = default;

    /// Once a frame while active, with the seconds since the last one. Time spent inactive is left out.
    /// Whatever is drawn is shown with `Window::Present`.
    virtual void OnFrame(double seconds) = 0;

    virtual void OnTouch(const TouchEvent& touch) = 0;
    virtual void OnWheel(const WheelEvent& wheel) = 0;
    virtual void OnKey(Key key) = 0;
    /// Typed UTF-8 text.
    virtual void OnText(std::string_view text) = 0;

    /// The application is back in the foreground. It starts active, without this notice.
    virtual void OnActivate() = 0;
    virtual void OnDeactivate() = 0;
    /// The last notice. Requests sent from it get a few seconds to finish, and their callbacks still run.
    virtual void OnExit() = 0;

    /// The window is hidden, as a minimised window on a desktop is, without the application leaving the
    /// foreground: frames go on, only as often as a one-second clock needs, and nothing is drawn.
    virtual void OnHidden() = 0;
    /// The window shows again after `OnHidden`.
    virtual void OnShown() = 0;
    /// The window's `Size` changed, in the same shape: from the next frame on, the picture is drawn at it.
    virtual void OnResize() = 0;

    /// The window's picture was lost: the next frame must be drawn even if nothing in it changed.
    virtual void OnExposed() = 0;
    /// The graphics context was lost and a new one is current. Every name from the old one is void, and must
    /// be forgotten rather than deleted.
    virtual void OnContextCreated() = 0;
};

} // namespace platform
