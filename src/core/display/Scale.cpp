/*
 * Converts between layout units and screen pixels by the current metrics, and fits images to the
 * screen or gives them a stretchable centre.
 */
#include "core/display/Scale.h"

#include "core/display/ScreenSizer.h"
#include "engine/display/Image.h"

#include <algorithm>

namespace wickerlore::Scale {

double GetRescaledValue(double units) {
    return units * App::Metrics().scaleUpFactor;
}

double GetUnscaledValue(double pixels) {
    return pixels / App::Metrics().scaleUpFactor;
}

void RescaleImageToScreenSize(engine::Image& image, double extraSizeMultiplier) {
    // The smaller ratio belongs to the side that falls shortest. A 200 by 400 image on a 400 by
    // 400 screen gives 0.5 and becomes 400 by 800.
    const double ratio = std::min(image.Width() / (App::Metrics().maxWidth * extraSizeMultiplier),
                                  image.Height() / (App::Metrics().maxHeight * extraSizeMultiplier));
    // An image without width or height gives 0, which must not become a divisor.
    if (ratio > 0) {
        image.SetScale(image.Scale() / ratio);
    }
}

void scale9Gridify(engine::Image& image, double fraction) {
    if (const engine::TexturePtr& texture = image.GetTexture()) {
        const double width = texture->Width() * fraction;
        const double height = texture->Height() * fraction;
        // A texture 100 wide with fraction 0.6 gets a centre 60 wide that starts at 20.
        image.SetScale9Grid(
            engine::Rect{(texture->Width() - width) / 2, (texture->Height() - height) / 2, width, height});
    }
}

} // namespace wickerlore::Scale
