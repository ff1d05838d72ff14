/*
 * Gives a screen a size while keeping whichever sides already have a fixed length.
 */
#include "controls/navigation/Screen.h"

namespace controls {

void Screen::SuggestSize(engine::Size size) {
    SetSize(Across().length.value_or(size.width), Down().length.value_or(size.height));
}

} // namespace controls
