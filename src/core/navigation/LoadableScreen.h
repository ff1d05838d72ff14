#pragma once

#include "controls/navigation/Screen.h"
#include "core/navigation/ScreenSettings.h"

#include <optional>

namespace wickerlore {

/// What a `Navigator` shows.
class LoadableScreen : public controls::Screen {
public:
    /// Called on every showing, when the screen is in its navigator and the navigator already names it.
    virtual void Load(const std::optional<ScreenSettings>& settings) = 0;
};

} // namespace wickerlore
