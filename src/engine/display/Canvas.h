#pragma once

#include "engine/display/DisplayObject.h"

#include <vector>

namespace engine {

/// Filled shapes with smooth edges, mostly for use as a mask.
class Canvas : public DisplayObject {
public:
    void Clear();
    /// The first corner must see all the others, as in any convex shape or a pie that starts at its centre.
    void DrawPolygon(std::vector<Point> corners, Rgb color = white);
    void DrawCircle(Point center, double radius, Rgb color = white);

    [[nodiscard]] Rect LocalBounds() const override;

protected:
    void Draw(Painter& painter) override;
    [[nodiscard]] DisplayObject* HitTestContent(Point local) override;

private:
    struct Polygon {
        std::vector<Point> corners;
        Rgb color;
    };

    std::vector<Polygon> _polygons;
};

} // namespace engine
