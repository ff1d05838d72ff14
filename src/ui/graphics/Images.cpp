#include "ui/graphics/Images.h"

#include "engine/display/Image.h"

#include <cmath>

namespace wickerlore::Images {

void RepeatFillImage(engine::Image& image, double width, double height) {
    image.SetTiled(true);
    image.SetSize(std::trunc(width), std::trunc(height));
}

} // namespace wickerlore::Images
