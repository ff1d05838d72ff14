#pragma once

#include "platform/Input.h"
#include "platform/desktop/window/Letterbox.h"

#include <cstdint>
#include <map>
#include <utility>

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_MouseWheelEvent;
struct SDL_TouchFingerEvent;

namespace platform {
class Application;
}

namespace platform::desktop {

/// Turns SDL's mouse, finger and keyboard events into the application's touches, keys and text. Positions are
/// carried through the letterbox onto the game's screen; a touch or a turn of the wheel that begins on a bar
/// is dropped.
class InputTranslator {
public:
    /// `pixelDensity` is drawable pixels for each unit of a mouse position.
    InputTranslator(Application& application, const Letterbox& view, double pixelDensity);

    /// For a window that was given another size.
    void SetView(const Letterbox& view, double pixelDensity);

    /// Events that are not input are ignored.
    void Handle(const SDL_Event& event);

    /// Ends every touch that is down, for when their releases will not be seen.
    void CancelTouches();

private:
    /// A touch device and one of its fingers.
    using Source = std::pair<std::int64_t, std::int64_t>;

    void HandleMouse(TouchPhase phase, int x, int y);
    void HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger);
    void HandleWheel(const SDL_MouseWheelEvent& wheel);
    void HandleKey(const SDL_KeyboardEvent& key);
    /// `at` is in drawable pixels.
    void Touch(Source source, TouchPhase phase, Letterbox::Point at);

    Application& _application;
    Letterbox _view;
    double _pixelDensity;
    std::map<Source, TouchEvent> _touchesDown;
    int _nextTouchId = 0;
};

} // namespace platform::desktop
