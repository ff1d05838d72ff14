#pragma once

#include "engine/display/Sprite.h"

#include <functional>
#include <string>

namespace wickerlore {

/// A side screen's title, centred in the width of the layouts, with an info icon to its right.
class ScreenTitle final : public engine::Sprite {
public:
    /// Wrap `onInfo` in its owner's `Guard`.
    ScreenTitle(std::string title, std::function<void()> onInfo);

    /// The text's box: the icon does not push the title off the centre.
    [[nodiscard]] engine::Rect LocalBounds() const override { return _box; }

private:
    engine::Rect _box;
};

} // namespace wickerlore
