/*
 * Works out rectangles and matrices as new values and leaves the operands as they were. The
 * rectangle operations go by edges and let `FromEdges` turn these back into a position and a size.
 */
#include "engine/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

Rect Rect::Intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Holding the far edges at or beyond the near ones keeps the size from going negative: spans 0
    // to 10 and 20 to 30 give left 20, right 20 and width 0.
    return FromEdges(left, top, std::max(left, std::min(Right(), other.Right())),
                     std::max(top, std::min(Bottom(), other.Bottom())));
}

Rect Rect::Union(const Rect& other) const {
    // An empty rectangle still counts by its position, so a default one stretches the result to
    // the origin.
    return FromEdges(std::min(x, other.x), std::min(y, other.y), std::max(Right(), other.Right()),
                     std::max(Bottom(), other.Bottom()));
}

Rect Rect::RoundedOut() const {
    return FromEdges(std::floor(x), std::floor(y), std::ceil(Right()), std::ceil(Bottom()));
}

Rect Rect::Rounded() const {
    // Halves go up, below zero too: -2.5 becomes -2. Edges are rounded, not sizes, so rectangles
    // that share an edge still share it afterwards.
    return FromEdges(std::floor(x + 0.5), std::floor(y + 0.5), std::floor(Right() + 0.5),
                     std::floor(Bottom() + 0.5));
}

Rect Matrix::BoundsOf(const Rect& rect) const {
    const Point origin = Apply({rect.x, rect.y});
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    // Each side's negative part shifts the corner, and its absolute part adds to the size. A
    // quarter turn (a 0, b 1, c -1, d 0) of a 4 by 2 rectangle at the origin gives x -2, y 0,
    // width 2, height 4.
    return {origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

Matrix Matrix::Inverted() const {
    const double determinant = Determinant();
    if (determinant == 0) {
        return {0, 0, 0, 0, 0, 0};
    }
    return {d / determinant,
            -b / determinant,
            -c / determinant,
            a / determinant,
            (c * ty - d * tx) / determinant,
            (b * tx - a * ty) / determinant};
}

} // namespace engine
