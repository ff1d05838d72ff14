/*
 * Follows one touch at a time, from its beginning on the enabled button until it is over, and
 * turns it into a tint and possibly `triggered`. `_touchID` names the finger being followed, and
 * `_down` is the look that it gives. Disabling the button or taking it off the stage ends the
 * press without a trigger.
 */
#include "controls/Button.h"

#include "engine/display/Stage.h"

namespace controls {

using engine::Touch;

Button::Button() {
    touched.Connect(this, [this](const Touch& touch) { OnTouch(touch); });
}

void Button::SetSkin(ButtonSkin skin) {
    // The same picture may come back with other tints, and must then survive the change of skin.
    if (_skin.picture && _skin.picture != skin.picture) {
        _skin.picture->Dispose();
    }
    _skin = std::move(skin);
    _skinSize =
        _skin.picture ? engine::Size{_skin.picture->Width(), _skin.picture->Height()} : engine::Size{};
    AddChildAt(_skin.picture, 0);
    ShowState();
}

void Button::SetDown(bool down) {
    _down = down;
    ShowState();
}

engine::Size Button::LayOut() {
    if (!_skin.picture) {
        return Control::LayOut();
    }
    const engine::Size size = SizeFor(_skinSize);
    _skin.picture->SetSize(size.width, size.height);
    return _skinSize;
}

engine::DisplayObject* Button::HitTestContent(engine::Point local) {
    return LocalBounds().Contains(local) ? this : nullptr;
}

void Button::OnEnabledChanged() {
    EndPress();
}

void Button::OnRemovedFromStage() {
    EndPress();
}

engine::Rgb Button::Tint() const {
    if (!IsEnabled()) {
        return _skin.disabled;
    }
    return _down ? _skin.down : _skin.up;
}

void Button::ShowState() {
    if (_skin.picture) {
        _skin.picture->SetColor(Tint());
    }
}

void Button::OnTouch(const Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began && IsEnabled() && !_touchID) {
        _touchID = touch.id;
    }
    if (_touchID != touch.id || !GetStage()) {
        return;
    }
    // Worked out anew for each event: a finger that slides off releases the look and gets it back
    // on return. A touch that something else has claimed counts as off the button.
    const bool pressed =
        LocalBounds().Contains(touch.LocationIn(*this)) && !GetStage()->Touches().Claimant(touch.id);
    if (!touch.IsOver()) {
        SetDown(pressed);
        return;
    }
    // The press ends before the signal goes out, so a handler finds the button released and ready
    // for another touch.
    EndPress();
    if (pressed && touch.phase == engine::TouchPhase::Ended) {
        triggered.Emit();
    }
}

void Button::EndPress() {
    _touchID.reset();
    SetDown(false);
}

} // namespace controls
