#pragma once

#include "engine/Color.h"
#include "engine/Signal.h"

#include <array>

namespace engine {

/// A step of a `FilterChain`. By itself it passes the picture through unchanged, so that an object which
/// fades does so as one picture. Distances are in stage pixels.
class Filter : public Object {
public:
    Signal<> changed;
};

/// A Gaussian blur; its amounts are standard deviations.
class BlurFilter : public Filter {
public:
    explicit BlurFilter(double blurX = 1, double blurY = 1) : _blurX(blurX), _blurY(blurY) {}

    [[nodiscard]] double BlurX() const { return _blurX; }
    [[nodiscard]] double BlurY() const { return _blurY; }
    void SetBlur(double blurX, double blurY);

private:
    double _blurX;
    double _blurY;
};

/// A rim of colour behind the object's shape. From a strength of 1 up it is a solid outline.
class GlowFilter : public Filter {
public:
    GlowFilter(Rgb color, double strength, double blur) : _color(color), _strength(strength), _blur(blur) {}

    [[nodiscard]] Rgb Color() const { return _color; }
    [[nodiscard]] double Strength() const { return _strength; }
    [[nodiscard]] double Blur() const { return _blur; }
    /// How far the rim stands out from the shape.
    [[nodiscard]] double Reach() const;

private:
    Rgb _color;
    double _strength;
    double _blur;
};

/// Three rows, giving red, green and blue, each of the weights of red, green and blue and a constant.
using ColorMatrix = std::array<float, 12>;

/// Recolours the object and leaves its alpha. Alone in a chain it needs no off-screen picture, and objects
/// with equal matrices are drawn together.
class ColorMatrixFilter : public Filter {
public:
    [[nodiscard]] const ColorMatrix& GetMatrix() const { return _matrix; }
    /// Moves every colour by `amount` (0 to 1) towards `color` at its own brightness.
    void Tint(Rgb color, double amount = 1);

private:
    ColorMatrix _matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0};
};

} // namespace engine
