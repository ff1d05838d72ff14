#pragma once

namespace engine {
class Image;
}

namespace wickerlore::Images {

/// Repeats the image's texture, at its own size, over an area of whole units.
void RepeatFillImage(engine::Image& image, double width, double height);

} // namespace wickerlore::Images
