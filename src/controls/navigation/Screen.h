#pragma once

#include "controls/Control.h"

namespace controls {

/// What a `ScreenNavigator` shows.
class Screen : public Control {
public:
    /// Gives `size` to each side that has not been set.
    void SuggestSize(engine::Size size);
};

} // namespace controls
