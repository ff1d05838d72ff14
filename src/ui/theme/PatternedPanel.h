#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <string>

namespace engine {
class Image;
}

namespace wickerlore {

/// A nine-sliced shape with a tiled pattern multiplied over it. Setting its width or height resizes it.
///
/// Only the panel is masked, not what its owner puts on it, so it is composed once and then drawn from its
/// cached picture as a single quad however it moves or is tinted.
class PatternedPanel : public engine::Sprite {
public:
    struct Look {
        // The names of textures.
        std::string shape;
        std::string pattern;
        std::string mask;
        /// The share of the shape and the mask that stretches.
        double stretchedShare = 0;
    };

    explicit PatternedPanel(const Look& look);

    void SetWidth(double width) override;
    void SetHeight(double height) override;
    [[nodiscard]] engine::Rect LocalBounds() const override;

private:
    std::shared_ptr<engine::Image> _shape;
    std::shared_ptr<engine::Image> _pattern;
};

} // namespace wickerlore
