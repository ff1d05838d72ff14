/*
 * Keeps a list of coloured polygons in local coordinates and uses it for drawing, bounds and hit
 * tests alike; circles are stored as polygons too. Changes to the list ask for a redraw.
 */
#include "engine/display/Canvas.h"

#include "engine/render/Painter.h"

#include <cmath>

namespace engine {
namespace {

constexpr int circleCorners = 96;

/// A point is inside when a ray from it crosses the outline an odd number of times.
bool Encloses(const std::vector<Point>& corners, Point point) {
    bool inside = false;
    // Starting from the last corner includes the closing edge. `DrawPolygon` keeps fewer than
    // three corners out, so `back` has one to give.
    Point from = corners.back();
    for (const Point to : corners) {
        // A level edge fails the first test, so the division is never by zero. For the square from
        // (0, 0) to (10, 10) and the point (5, 5), only the right edge is crossed: inside.
        if ((from.y > point.y) != (to.y > point.y) &&
            point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) {
            inside = !inside;
        }
        from = to;
    }
    return inside;
}

} // namespace

void Canvas::Clear() {
    if (!_polygons.empty()) {
        _polygons.clear();
        RequireRedraw();
    }
}

void Canvas::DrawPolygon(std::vector<Point> corners, Rgb color) {
    if (corners.size() >= 3) {
        _polygons.push_back({std::move(corners), color});
        RequireRedraw();
    }
}

void Canvas::DrawCircle(Point center, double radius, Rgb color) {
    std::vector<Point> corners;
    for (int corner = 0; corner < circleCorners; ++corner) {
        const double angle = Radians(360.0 * corner / circleCorners);
        corners.push_back(center + Point{std::cos(angle), std::sin(angle)} * radius);
    }
    DrawPolygon(std::move(corners), color);
}

Rect Canvas::LocalBounds() const {
    // Starts without a value so that the origin is not joined in: corners between 10 and 20 give a
    // width of 10, not 20.
    std::optional<Rect> bounds;
    for (const Polygon& polygon : _polygons) {
        for (const Point corner : polygon.corners) {
            const Rect spot{corner.x, corner.y, 0, 0};
            bounds = bounds ? bounds->Union(spot) : spot;
        }
    }
    return bounds.value_or(Rect{});
}

void Canvas::Draw(Painter& painter) {
    for (const Polygon& polygon : _polygons) {
        painter.FillPolygon(polygon.corners, Rgba::From(polygon.color));
    }
}

DisplayObject* Canvas::HitTestContent(Point local) {
    for (const Polygon& polygon : _polygons) {
        if (Encloses(polygon.corners, local)) {
            return this;
        }
    }
    return nullptr;
}

} // namespace engine
