#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// A rectangle of one colour. Setting its width or height resizes it and leaves its scale alone.
class Quad : public DisplayObject {
public:
    Quad(double width, double height, Rgb color = white);

    [[nodiscard]] Rect LocalBounds() const override { return {0, 0, _size.width, _size.height}; }
    void SetWidth(double width) override;
    void SetHeight(double height) override;

protected:
    void Draw(Painter& painter) override;

private:
    void Resize(Size size);

    Size _size;
};

} // namespace engine
