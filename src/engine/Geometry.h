#pragma once

#include <numbers>

namespace engine {

[[nodiscard]] constexpr double Radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// The local length that a parent sees as `length` under `scale`.
[[nodiscard]] constexpr double Unscaled(double length, double scale) {
    return scale == 0 ? length : length / (scale < 0 ? -scale : scale);
}

struct Point {
    double x = 0;
    double y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
    bool operator==(const Point&) const = default;
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] static constexpr Rect FromEdges(double left, double top, double right, double bottom) {
        return {left, top, right - left, bottom - top};
    }

    [[nodiscard]] constexpr double Right() const { return x + width; }
    [[nodiscard]] constexpr double Bottom() const { return y + height; }
    [[nodiscard]] constexpr Point Center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool IsEmpty() const { return !(width > 0 && height > 0); }

    /// The left and top edges are inside, the right and bottom ones outside.
    [[nodiscard]] constexpr bool Contains(Point point) const {
        return point.x >= x && point.x < Right() && point.y >= y && point.y < Bottom();
    }
    [[nodiscard]] constexpr bool Encloses(const Rect& other) const {
        return other.x >= x && other.y >= y && other.Right() <= Right() && other.Bottom() <= Bottom();
    }
    [[nodiscard]] constexpr bool Intersects(const Rect& other) const {
        return other.x < Right() && x < other.Right() && other.y < Bottom() && y < other.Bottom();
    }
    [[nodiscard]] constexpr Rect Inflated(double across, double down) const {
        return {x - across, y - down, width + 2 * across, height + 2 * down};
    }
    [[nodiscard]] constexpr Rect Moved(Point by) const { return {x + by.x, y + by.y, width, height}; }

    /// Of no size where the two do not meet.
    [[nodiscard]] Rect Intersection(const Rect& other) const;
    [[nodiscard]] Rect Union(const Rect& other) const;
    /// The smallest rectangle with whole edges around this one.
    [[nodiscard]] Rect RoundedOut() const;
    /// Each edge moved to the nearest whole number.
    [[nodiscard]] Rect Rounded() const;

    bool operator==(const Rect&) const = default;
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] constexpr Point Apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    /// The upright rectangle around the transformed one.
    [[nodiscard]] Rect BoundsOf(const Rect& rect) const;
    /// A transform that flattens the plane has no inverse, and gives one that maps everything to the origin.
    [[nodiscard]] Matrix Inverted() const;
    [[nodiscard]] constexpr double Determinant() const { return a * d - b * c; }
    [[nodiscard]] constexpr bool IsUpright() const { return b == 0 && c == 0; }

    /// Applies `inner` first.
    friend constexpr Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.Apply({inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }
    bool operator==(const Matrix&) const = default;
};

} // namespace engine
