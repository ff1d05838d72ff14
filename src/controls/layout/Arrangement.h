#pragma once

#include "controls/layout/LayoutProperties.h"
#include "controls/layout/Room.h"
#include "engine/Geometry.h"

#include <span>
#include <vector>

namespace controls {

struct LayoutItem {
    /// Where the child is now, and how large.
    engine::Rect box;
    Anchors anchors;
};

struct Arrangement {
    /// One for each item, in order.
    std::vector<engine::Rect> boxes;
    /// What the items and the padding need, which may be more or less than the room.
    double contentWidth = 0;
    double contentHeight = 0;
};

/// The arithmetic of every layout.
[[nodiscard]] Arrangement Arrange(const LayoutProperties& layout, std::span<const LayoutItem> items,
                                  const Room& across, const Room& down);

} // namespace controls
