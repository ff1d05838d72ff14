#pragma once

#include <string_view>

namespace engine {
class Image;
}

namespace wickerlore::Images {

/// Repeats the image's texture, at its own size, over an area of whole units.
void RepeatFillImage(engine::Image& image, double width, double height);

/// Gives an image that is used again the named texture, at that texture's size. An empty name hides it.
void ShowTexture(engine::Image& image, std::string_view textureName);

} // namespace wickerlore::Images
