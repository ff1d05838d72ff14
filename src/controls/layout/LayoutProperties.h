#pragma once

#include "engine/text/Align.h"

#include <optional>

namespace controls {

using engine::HorizontalAlign;
using engine::VerticalAlign;

enum class LayoutKind {
    /// Children stay where they were put.
    None,
    Vertical,
    Horizontal,
    /// Tiles of one size that fill a row before they start the next.
    TiledRows,
    /// Tiles of one size that fill a column before they start the next.
    TiledColumns,
    /// Side by side at their own sizes, wrapping to new lines.
    Flow,
    /// Each child is held to the container's edges by its `Anchors`.
    Anchor,
};

/// How a container places its children. A kind ignores the properties that it has no use for.
struct LayoutProperties {
    LayoutKind kind = LayoutKind::None;
    double gap = 0;
    double paddingTop = 0;
    double paddingBottom = 0;
    double paddingLeft = 0;
    double paddingRight = 0;
    /// Along the layout they place the children as a block; across it, each child by itself.
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;

    /// Tiled layouts: the rows of `TiledColumns`, the columns of `TiledRows`; 0 for as many as fit.
    int requestedRowCount = 0;
    int requestedColumnCount = 0;
    /// Tiled layouts: where a child that is smaller than the largest lies in its tile.
    HorizontalAlign tileHorizontalAlign = HorizontalAlign::Center;
    VerticalAlign tileVerticalAlign = VerticalAlign::Center;
    bool useSquareTiles = false;
    /// Tiled layouts: fixes the tiles' width, which is otherwise that of the widest child.
    std::optional<double> tileWidth;

    /// Shares the container's width or height evenly among the children of a horizontal or vertical layout,
    /// or among the tiles of a tiled one.
    bool distributeWidths = false;
    bool distributeHeights = false;
};

/// Distances inward from a container's edges, or from its middle. Two opposite edges stretch the child; an
/// axis without any anchor leaves it where it is.
struct Anchors {
    std::optional<double> top;
    std::optional<double> bottom;
    std::optional<double> left;
    std::optional<double> right;
    std::optional<double> horizontalCenter;
    std::optional<double> verticalCenter;
};

} // namespace controls
