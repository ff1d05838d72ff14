#include "controls/ToggleButton.h"

namespace controls {

void ToggleButton::SetSelected(bool selected) {
    _selected = selected;
    ShowState();
}

engine::Rgb ToggleButton::Tint() const {
    return _selected && Skin().selected ? *Skin().selected : Button::Tint();
}

} // namespace controls
