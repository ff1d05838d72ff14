/*
 * Prepares images for tiling and for reuse with another texture.
 */
#include "ui/graphics/Images.h"

#include "core/Assets.h"
#include "engine/display/Image.h"

#include <cmath>
#include <utility>

namespace wickerlore::Images {

void RepeatFillImage(engine::Image& image, double width, double height) {
    image.SetTiled(true);
    image.SetSize(std::trunc(width), std::trunc(height));
}

void ShowTexture(engine::Image& image, std::string_view textureName) {
    image.SetVisible(!textureName.empty());
    if (textureName.empty()) {
        return;
    }
    // The same texture again skips both calls, so a size that was set in the meantime stays.
    if (engine::TexturePtr texture = Assets::GetTexture(textureName); texture != image.GetTexture()) {
        image.SetTexture(std::move(texture));
        image.ReadjustSize();
    }
}

} // namespace wickerlore::Images
