#pragma once

#include "engine/display/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Image;
}

namespace wickerlore {

/// A nine-sliced shape with a tiled pattern multiplied over it. Setting its width or height resizes it.
///
/// Its masked picture is composed once and stays cached however the panel moves or is tinted, and panels of
/// one look at one size share it. So an owner puts what goes on a panel beside it, never into it.
class PatternedPanel : public engine::Sprite {
public:
    /// A panel that is masked whole is drawn as a single quad.
    enum class Masking { Whole, PatternOnly };

    struct Look {
        // The names of textures.
        std::string shape;
        std::string pattern;
        std::string mask;
        Masking masking = Masking::Whole;
        /// The share of the shape and the mask that stretches.
        double stretchedShare = 0;
    };

    explicit PatternedPanel(const Look& look);

    void SetWidth(double width) override;
    void SetHeight(double height) override;
    [[nodiscard]] engine::Rect LocalBounds() const override;

private:
    /// Panels of one look at one size share their masked picture.
    void ShareLikeness();

    std::shared_ptr<engine::Image> _shape;
    std::shared_ptr<engine::Image> _pattern;
    std::shared_ptr<engine::Image> _outline;
    /// What is masked: the panel itself, or only its pattern.
    engine::DisplayObject* _masked = nullptr;
    std::uint64_t _look = 0;
};

} // namespace wickerlore
