/*
 * Keeps a control's size and layout in step with its content. A change of room, children or a text
 * field's size marks the control and the controls around it as stale; OnValidate later runs LayOut
 * and stores the content size, from which LocalBounds works out the actual one. `_layingOut` keeps
 * a running layout from starting itself again.
 */
#include "controls/Control.h"

#include "engine/text/TextField.h"

#include <algorithm>

namespace controls {

using engine::Size;

Control::Control() {
    Invalidate();
}

void Control::SetWidth(double width) {
    // Each of these four setters replaces either the length or the limit and carries the other
    // over.
    SetRoom(_across, {.length = width, .limit = _across.limit});
}

void Control::SetHeight(double height) {
    SetRoom(_down, {.length = height, .limit = _down.limit});
}

void Control::SetMaxWidth(double width) {
    SetRoom(_across, {.length = _across.length, .limit = width});
}

void Control::SetMaxHeight(double height) {
    SetRoom(_down, {.length = _down.length, .limit = height});
}

void Control::SetEnabled(bool enabled) {
    if (std::exchange(_enabled, enabled) != enabled) {
        OnEnabledChanged();
    }
}

engine::Rect Control::LocalBounds() const {
    if (!_layingOut) {
        // Layout is lazy, so catching up on it changes nothing that a caller could have seen.
        const_cast<Control*>(this)->Validate();
    }
    // While LayOut runs, `_contentSize` is still that of the layout before, so a side that follows
    // its content has its old size here.
    const Size size = SizeFor(_contentSize);
    return {0, 0, size.width, size.height};
}

// Climbs from parent to parent and stops at the first that is not a control, where the cast gives
// null.
void Control::InvalidateLayout() {
    // A control that is laying itself out is the cause of the change, and allows for it.
    for (Control* control = this; control && !control->_layingOut;
         control = dynamic_cast<Control*>(control->Parent())) {
        control->Invalidate();
    }
}

Size Control::LayOut() {
    Size reach;
    // With both sides set, the content has no say in the size, so measuring the children would be
    // wasted.
    if (_across.length && _down.length) {
        return reach;
    }
    for (const auto& child : Children()) {
        const engine::Rect bounds = child->Bounds();
        // Measured from the origin, not from the leftmost child: one at x 10 with width 50 and one
        // at x 30 with width 40 give a width of 70.
        reach = {std::max(reach.width, bounds.Right()), std::max(reach.height, bounds.Bottom())};
    }
    return reach;
}

Size Control::SizeFor(Size content) const {
    return {_across.LengthFor(content.width), _down.LengthFor(content.height)};
}

void Control::OnValidate() {
    if (IsDisposed()) {
        return;
    }
    _layingOut = true;
    _contentSize = LayOut();
    _layingOut = false;
}

void Control::OnChildAdded(DisplayObject& child) {
    if (auto* const field = dynamic_cast<engine::TextField*>(&child)) {
        field->resized.Connect(this, [this] { InvalidateLayout(); });
    }
    InvalidateLayout();
}

void Control::OnChildRemoved(DisplayObject& child) {
    if (auto* const field = dynamic_cast<engine::TextField*>(&child)) {
        // A field that has left must no longer cause layouts here when it is resized.
        field->resized.Disconnect(this);
    }
    InvalidateLayout();
}

void Control::OnChildrenReordered() {
    InvalidateLayout();
}

void Control::SetRoom(Room& room, Room value) {
    if (std::exchange(room, value) != value) {
        InvalidateLayout();
    }
}

} // namespace controls
