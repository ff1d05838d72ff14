#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <string_view>

namespace wickerlore {

/// The scene behind a hosted screen: one opaque image that covers the whole screen. It starts as the night
/// sky, and every later scene keeps that first scale and position.
class ViewPort : public engine::Sprite {
public:
    ViewPort();

    /// An empty name shows "scenes/missing".
    void SetSceneImage(std::string_view textureName);
    [[nodiscard]] engine::Image& SceneImage() const { return *_sceneImage; }

private:
    std::shared_ptr<engine::Image> _sceneImage;
};

} // namespace wickerlore
