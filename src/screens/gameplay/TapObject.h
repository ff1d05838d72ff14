#pragma once

#include "engine/display/Image.h"

namespace wickerlore {

/// A piece of currency that floats over the scene for a few seconds, waiting to be tapped.
class TapObject final : public engine::Image {
public:
    TapObject(std::string_view textureName, double lifeSpan);

    /// Drifts a little way from where it is.
    void RandomMovement();
};

} // namespace wickerlore
