/*
 * Puts the selected tint ahead of the button's other tints, and refreshes the look only when the
 * selection really changes.
 */
#include "controls/ToggleButton.h"

#include <utility>

namespace controls {

void ToggleButton::SetSelected(bool selected) {
    if (std::exchange(_selected, selected) != selected) {
        ShowState();
        OnSelectedChanged();
    }
}

engine::Rgb ToggleButton::Tint() const {
    return _selected && Skin().selected ? *Skin().selected : Button::Tint();
}

} // namespace controls
