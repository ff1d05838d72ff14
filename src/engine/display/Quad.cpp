/*
 * Fills its local bounds with one rectangle; the colour is stored as the object's own tint and is
 * not passed to the fill.
 */
#include "engine/display/Quad.h"

#include "engine/render/Painter.h"

namespace engine {

Quad::Quad(double width, double height, Rgb color) : _size{width, height} {
    SetColor(color);
}

void Quad::SetWidth(double width) {
    Resize({Unscaled(width, ScaleX()), _size.height});
}

void Quad::SetHeight(double height) {
    Resize({_size.width, Unscaled(height, ScaleY())});
}

void Quad::Resize(Size size) {
    if (std::exchange(_size, size) != size) {
        RequireRedraw();
    }
}

void Quad::Draw(Painter& painter) {
    painter.FillRect(LocalBounds());
}

} // namespace engine
