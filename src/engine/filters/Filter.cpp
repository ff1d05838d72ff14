/*
 * Changes the settings of filters and emits changed, so that whoever shows the result can renew
 * it. The glow has no setters here and only derives its reach from its blur.
 */
#include "engine/filters/Filter.h"

#include <algorithm>

namespace engine {

void BlurFilter::SetBlur(double blurX, double blurY) {
    if (blurX != _blurX || blurY != _blurY) {
        _blurX = blurX;
        _blurY = blurY;
        changed.Emit();
    }
}

double GlowFilter::Reach() const {
    constexpr double reachPerBlur = 4.5;
    constexpr double maxReach = 12;
    // A blur of 2 reaches 9 pixels, and from about 2.7 up the reach stays at 12.
    return std::clamp(_blur * reachPerBlur, 1.0, maxReach);
}

void ColorMatrixFilter::Tint(Rgb color, double amount) {
    constexpr std::array brightnessWeights{0.299, 0.587, 0.114};
    constexpr std::size_t columns = 4;
    const Rgba tint = Rgba::From(color);
    const std::array components{tint.red, tint.green, tint.blue};
    for (std::size_t column = 0; column < columns; ++column) {
        // The column's brightness must be summed before its rows are overwritten. With an amount
        // of 1 and white, all three rows become equal, which gives shades of grey.
        double brightness = 0;
        for (std::size_t row = 0; row < components.size(); ++row) {
            brightness += brightnessWeights[row] * _matrix[row * columns + column];
        }
        for (std::size_t row = 0; row < components.size(); ++row) {
            float& weight = _matrix[row * columns + column];
            weight = static_cast<float>((1 - amount) * weight + amount * components[row] * brightness);
        }
    }
    changed.Emit();
}

} // namespace engine
