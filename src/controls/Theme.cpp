/*
 * Looks a style up by name and lets it report whether it suits the control's class.
 */
#include "controls/Theme.h"

namespace controls {

bool Theme::Apply(Control& control, std::string_view name) const {
    const auto style = _styles.find(name);
    return style != _styles.end() && style->second(control);
}

} // namespace controls
