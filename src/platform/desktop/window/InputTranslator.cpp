/*
 * Sorts SDL events and passes them to the application in its own terms. Mouse and finger positions
 * are first brought to drawable pixels and then meet in Touch, which tracks the touches that are
 * down and maps them onto the game's screen. Keys and text go straight through. After a resize the
 * view must be set anew, or positions are mapped by the old one.
 */
#include "platform/desktop/window/InputTranslator.h"

#include "platform/Application.h"

#include <SDL.h>

#include <optional>

namespace platform::desktop {
namespace {

std::optional<Key> EditingKey(const SDL_Keysym& key) {
    const bool withShift = (key.mod & KMOD_SHIFT) != 0;
    const bool withControl = (key.mod & KMOD_CTRL) != 0;
    // Tested before the switch, because Insert counts only with Shift and V only with Control.
    if ((key.sym == SDLK_v && withControl) || (key.sym == SDLK_INSERT && withShift) ||
        key.sym == SDLK_PASTE) {
        return Key::Paste;
    }
    switch (key.sym) {
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_TAB:
        return withShift ? Key::BackTab : Key::Tab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::Enter;
    case SDLK_ESCAPE:
        return Key::Escape;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_HOME:
        return Key::Home;
    case SDLK_END:
        return Key::End;
    // Letters end here: what is typed arrives as SDL_TEXTINPUT instead.
    default:
        return std::nullopt;
    }
}

/// A touch pad reports fingers too, but they steer the mouse and are nowhere on the screen.
bool IsTouchPad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

} // namespace

InputTranslator::InputTranslator(Application& application, const Letterbox& view, double pixelDensity)
    : _application(application), _view(view), _pixelDensity(pixelDensity) {}

void InputTranslator::SetView(const Letterbox& view, double pixelDensity) {
    _view = view;
    _pixelDensity = pixelDensity;
}

void InputTranslator::Handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            const TouchPhase phase =
                event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended;
            HandleMouse(phase, event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion with no button held comes here too; Touch drops it, since the mouse is not down.
        HandleMouse(TouchPhase::Moved, event.motion.x, event.motion.y);
        break;
    case SDL_MOUSEWHEEL:
        HandleWheel(event.wheel);
        break;
    case SDL_FINGERDOWN:
        HandleFinger(TouchPhase::Began, event.tfinger);
        break;
    case SDL_FINGERMOTION:
        HandleFinger(TouchPhase::Moved, event.tfinger);
        break;
    case SDL_FINGERUP:
        HandleFinger(TouchPhase::Ended, event.tfinger);
        break;
    case SDL_KEYDOWN:
        HandleKey(event.key);
        break;
    case SDL_TEXTINPUT:
        _application.OnText(event.text.text);
        break;
    default:
        break;
    }
}

void InputTranslator::CancelTouches() {
    // The map is emptied before the application is told, so a release that does arrive later finds
    // no touch and is dropped.
    for (auto& [source, touch] : std::exchange(_touchesDown, {})) {
        touch.phase = TouchPhase::Cancelled;
        _application.OnTouch(touch);
    }
}

void InputTranslator::HandleMouse(TouchPhase phase, int x, int y) {
    // The mouse has a device id of its own, so it cannot be mixed up with a finger. At a density
    // of 2, position 100 is drawable pixel 200.
    Touch({SDL_MOUSE_TOUCHID, 0}, phase, {x * _pixelDensity, y * _pixelDensity});
}

void InputTranslator::HandleFinger(TouchPhase phase, const SDL_TouchFingerEvent& finger) {
    if (!IsTouchPad(finger.touchId)) {
        // SDL gives fingers as fractions of the window: 0.5 across a width of 1920 is pixel 960.
        Touch({finger.touchId, finger.fingerId}, phase,
              {static_cast<double>(finger.x) * _view.Drawable().width,
               static_cast<double>(finger.y) * _view.Drawable().height});
    }
}

void InputTranslator::HandleWheel(const SDL_MouseWheelEvent& wheel) {
    if (const auto at = _view.Find({wheel.mouseX * _pixelDensity, wheel.mouseY * _pixelDensity})) {
        // SDL counts a turn away from the user as positive; the application gets it as negative.
        _application.OnWheel({.x = at->x, .y = at->y, .deltaX = wheel.preciseX, .deltaY = -wheel.preciseY});
    }
}

void InputTranslator::HandleKey(const SDL_KeyboardEvent& key) {
    const std::optional<Key> editingKey = EditingKey(key.keysym);
    // Escape leaves one pop-up a press, as on every desktop: held down, it would close those behind it
    // unread.
    if (editingKey && !(*editingKey == Key::Escape && key.repeat != 0)) {
        _application.OnKey(*editingKey);
    }
}

void InputTranslator::Touch(Source source, TouchPhase phase, Letterbox::Point at) {
    const auto down = _touchesDown.find(source);
    const bool isDown = down != _touchesDown.end();
    // Drops a second Began from a source that is already down, and a Moved or Ended from one that
    // is not.
    if (isDown == (phase == TouchPhase::Began)) {
        return;
    }
    // A touch must begin on the picture, but once down it is followed anywhere, so a release over
    // a bar still ends it.
    const std::optional<Letterbox::Point> onScreen = isDown ? _view.Follow(at) : _view.Find(at);
    if (!onScreen) {
        return;
    }
    const TouchEvent touch{
        .id = isDown ? down->second.id : _nextTouchId++, .phase = phase, .x = onScreen->x, .y = onScreen->y};
    // The map is brought up to date before the application hears of the touch, so a CancelTouches
    // called from OnTouch finds the right touches.
    if (phase == TouchPhase::Ended) {
        _touchesDown.erase(down);
    } else {
        _touchesDown[source] = touch;
    }
    _application.OnTouch(touch);
}

} // namespace platform::desktop
