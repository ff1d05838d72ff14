#pragma once

namespace engine {
class Image;
}

namespace wickerlore::Scale {

/// Units to screen pixels, and back.
[[nodiscard]] double GetRescaledValue(double units);
[[nodiscard]] double GetUnscaledValue(double pixels);

/// Scales the image to cover the screen, times the multiplier, with its proportions kept.
void RescaleImageToScreenSize(engine::Image& image, double extraSizeMultiplier = 1);

/// Gives the image a nine-slice grid whose centre is `fraction` of its texture each way.
void scale9Gridify(engine::Image& image, double fraction = 0.6);

} // namespace wickerlore::Scale
