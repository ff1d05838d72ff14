#pragma once

#include "engine/display/DisplayObject.h"

#include <vector>

namespace engine {

/// A small box of the engine's figures. It has letters of its own, so it works before any font is loaded.
class StatsDisplay : public DisplayObject {
public:
    StatsDisplay();

    /// Call once a frame. The figures are renewed twice a second.
    void CountFrame(double seconds, int drawCalls, std::size_t textureBytes);

    [[nodiscard]] Rect LocalBounds() const override;

protected:
    void Draw(Painter& painter) override;

private:
    std::vector<std::string> _lines;
    double _seconds = 0;
    int _frames = 0;
};

} // namespace engine
