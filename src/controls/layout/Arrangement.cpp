/*
 * Computes where boxes go, without touching any display object. `Arrange` copies the measured
 * boxes, describes each direction as an `Axis`, and hands both to the routine for the layout's
 * kind. The routines read and write through the axis's member pointers, so one piece of code
 * serves rows and columns alike. Along the way they settle lengths first, then starts, since a
 * start depends on the lengths before it. Each kind also reports the content size, from which a
 * container without a fixed length takes its own.
 */
#include "controls/layout/Arrangement.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

using engine::Rect;

/// Rounding error that must not push a child onto the next line.
constexpr double tolerance = 1e-6;

/// One direction of a layout, so that rows and columns share their arithmetic.
struct Axis {
    // Pointers to members: `box.*axis.start` is `x` on one axis and `y` on the other. `Across` and
    // `Down` fill them in and must name matching members.
    double Rect::*start;
    double Rect::*length;
    double Arrangement::*content;
    std::optional<double> Anchors::*nearAnchor;
    std::optional<double> Anchors::*farAnchor;
    std::optional<double> Anchors::*centerAnchor;
    Room room;
    double paddingBefore;
    double paddingAfter;
    // The part of the free length that goes before the item: 0 puts it at the start, 0.5 in the
    // middle, 1 at the end.
    double alignShare;
    double tileAlignShare;
    bool distributes;

    [[nodiscard]] double Padding() const { return paddingBefore + paddingAfter; }

    /// Where something `needed` long starts when it is aligned in a container that holds `inner` of content.
    [[nodiscard]] double Aligned(double needed, double inner) const {
        // With padding of 10 on both sides, a fixed room of 200, 80 needed and a share of 0.5, the
        // start is 10 + (200 - 20 - 80) * 0.5 = 60. Without a fixed length the container is as
        // long as its content, up to the limit, so `inner` decides how much is free.
        return paddingBefore + (room.LengthFor(inner + Padding()) - Padding() - needed) * alignShare;
    }

    /// A block that overflows starts at the padding, so that all of it can be scrolled to.
    [[nodiscard]] double BlockStart(double block) const {
        // In the same room a block of 300 would be centred at 10 + (200 - 20 - 300) * 0.5 = -50;
        // the bound puts it at 10.
        return std::max(Aligned(block, block), paddingBefore);
    }
};

Axis Across(const LayoutProperties& layout, const Room& room) {
    return {.start = &Rect::x,
            .length = &Rect::width,
            .content = &Arrangement::contentWidth,
            .nearAnchor = &Anchors::left,
            .farAnchor = &Anchors::right,
            .centerAnchor = &Anchors::horizontalCenter,
            .room = room,
            .paddingBefore = layout.paddingLeft,
            .paddingAfter = layout.paddingRight,
            .alignShare = LeadingShare(layout.horizontalAlign),
            .tileAlignShare = LeadingShare(layout.tileHorizontalAlign),
            .distributes = layout.distributeWidths};
}

Axis Down(const LayoutProperties& layout, const Room& room) {
    return {.start = &Rect::y,
            .length = &Rect::height,
            .content = &Arrangement::contentHeight,
            .nearAnchor = &Anchors::top,
            .farAnchor = &Anchors::bottom,
            .centerAnchor = &Anchors::verticalCenter,
            .room = room,
            .paddingBefore = layout.paddingTop,
            .paddingAfter = layout.paddingBottom,
            .alignShare = LeadingShare(layout.verticalAlign),
            .tileAlignShare = LeadingShare(layout.tileVerticalAlign),
            .distributes = layout.distributeHeights};
}

double Gaps(std::size_t count, double gap) {
    // The check also covers a count of 0, for which the unsigned `count - 1` would wrap to a huge
    // number.
    return count > 1 ? static_cast<double>(count - 1) * gap : 0;
}

double Largest(std::span<const Rect> boxes, const Axis& axis) {
    double largest = 0;
    for (const Rect& box : boxes) {
        largest = std::max(largest, box.*axis.length);
    }
    return largest;
}

double RunLength(std::span<const Rect> boxes, const Axis& axis, double gap) {
    double length = Gaps(boxes.size(), gap);
    for (const Rect& box : boxes) {
        length += box.*axis.length;
    }
    return length;
}

// Overwrites the starts alone, so the lengths must be final by now.
void PlaceRun(std::span<Rect> boxes, const Axis& axis, double start, double gap) {
    for (Rect& box : boxes) {
        box.*axis.start = start;
        start += box.*axis.length + gap;
    }
}

/// The length of each of `count` equal cells: `natural`, unless the axis shares out a fixed room.
double CellLength(const Axis& axis, std::size_t count, double gap, double natural) {
    // A room with just a limit has no length to share out, so its cells stay natural.
    if (!axis.distributes || !axis.room.length || count == 0) {
        return natural;
    }
    // A room of 340 with padding of 10 on both sides and three cells 10 apart gives (340 - 20 -
    // 20) / 3 = 100. If padding and gaps use up the room, the cells get 0, not a negative length.
    return std::max(*axis.room.length - axis.Padding() - Gaps(count, gap), 0.0) / static_cast<double>(count);
}

// Places the boxes one after another on `along` and aligns each by itself on `cross`. Sharing out
// comes first, because the run's length is measured from the new lengths. Without a fixed room to
// share, every box gets the length of the largest.
void ArrangeInLine(Arrangement& result, const Axis& along, const Axis& cross, double gap) {
    if (along.distributes) {
        const double cell = CellLength(along, result.boxes.size(), gap, Largest(result.boxes, along));
        for (Rect& box : result.boxes) {
            box.*along.length = cell;
        }
    }
    const double length = RunLength(result.boxes, along, gap);
    PlaceRun(result.boxes, along, along.BlockStart(length), gap);
    const double thickness = Largest(result.boxes, cross);
    for (Rect& box : result.boxes) {
        box.*cross.start = cross.Aligned(box.*cross.length, thickness);
    }
    result.*along.content = length + along.Padding();
    result.*cross.content = thickness + cross.Padding();
}

// Needs a `count` of at least 1; for 0 it could return 0, by which `ArrangeTiles` divides.
std::size_t TilesPerLine(const Axis& along, double tile, double gap, int requested, std::size_t count) {
    // A line of n tiles has n - 1 gaps, so one gap is added to the room to let each tile count
    // with its own. With 300 after padding, tiles of 90 and gaps of 15, that is 315 / 105 = 3. The
    // tolerance keeps a quotient a hair below 3 from becoming 2.
    const double fitting =
        std::floor((along.room.Available() - along.Padding() + gap) / (tile + gap) + tolerance);
    const double wanted = requested > 0 ? requested : fitting;
    // An unlimited room makes `wanted` infinite, so it is cut to `count` before the cast, which is
    // undefined for infinity. A NaN from zero divided by zero fails the comparison and gives 1.
    return wanted >= 1 ? static_cast<std::size_t>(std::min(wanted, static_cast<double>(count))) : 1;
}

/// Places every box on one axis of a grid of `cells` tiles; `cellOf` gives a box's tile by its index.
template <typename CellOf>
void PlaceInTiles(Arrangement& result, const Axis& axis, std::size_t cells, double tile, double gap,
                  CellOf cellOf) {
    // Sharing out changes the tiles, not the boxes: a box keeps its length and is aligned inside
    // its tile.
    tile = CellLength(axis, cells, gap, tile);
    const double block = static_cast<double>(cells) * tile + Gaps(cells, gap);
    for (std::size_t index = 0; index < result.boxes.size(); ++index) {
        Rect& box = result.boxes[index];
        const double tileStart = axis.BlockStart(block) + static_cast<double>(cellOf(index)) * (tile + gap);
        box.*axis.start = tileStart + (tile - box.*axis.length) * axis.tileAlignShare;
    }
    result.*axis.content = block + axis.Padding();
}

void ArrangeTiles(Arrangement& result, const LayoutProperties& layout, const Axis& across, const Axis& down) {
    // Without boxes the tiles per line could come out as 0, and the line count would divide by it.
    if (result.boxes.empty()) {
        result.contentWidth = across.Padding();
        result.contentHeight = down.Padding();
        return;
    }
    Rect tile{0, 0, layout.tileWidth.value_or(Largest(result.boxes, across)), Largest(result.boxes, down)};
    // Squared before `PlaceInTiles`, so sharing out a fixed room on one axis can still make the
    // tiles oblong.
    if (layout.useSquareTiles) {
        tile.width = tile.height = std::max(tile.width, tile.height);
    }
    const bool fillsRows = layout.kind == LayoutKind::TiledRows;
    const Axis& along = fillsRows ? across : down;
    const Axis& cross = fillsRows ? down : across;
    const int requested = fillsRows ? layout.requestedColumnCount : layout.requestedRowCount;
    const std::size_t count = result.boxes.size();
    const std::size_t perLine = TilesPerLine(along, tile.*along.length, layout.gap, requested, count);
    // Rounds up, so a part-filled line counts: seven tiles at three per line give (7 + 2) / 3 = 3
    // lines.
    const std::size_t lines = (count + perLine - 1) / perLine;
    PlaceInTiles(result, along, perLine, tile.*along.length, layout.gap,
                 [perLine](std::size_t index) { return index % perLine; });
    PlaceInTiles(result, cross, lines, tile.*cross.length, layout.gap,
                 [perLine](std::size_t index) { return index / perLine; });
}

// The rows are views into the caller's boxes, so placing a row changes the result itself, and the
// boxes must not be resized while rows are in use.
std::vector<std::span<Rect>> BreakIntoRows(std::span<Rect> boxes, double maxWidth, double gap) {
    std::vector<std::span<Rect>> rows;
    while (!boxes.empty()) {
        // Starts at 1, so that a box wider than the room still gets a row and the loop moves on.
        // Widths of 50, 60 and 40 with a gap of 10 and a maximum of 120 break into two rows: 50 +
        // 10 + 60 fits exactly, the third does not.
        std::size_t count = 1;
        for (double width = boxes.front().width; count < boxes.size(); ++count) {
            width += gap + boxes[count].width;
            if (width > maxWidth + tolerance) {
                break;
            }
        }
        rows.push_back(boxes.first(count));
        boxes = boxes.subspan(count);
    }
    return rows;
}

// Goes over the rows twice, because aligning any of them needs the widest row and the total
// height. Within a row the boxes share their top edge.
void ArrangeFlow(Arrangement& result, const Axis& across, const Axis& down, double gap) {
    const auto rows = BreakIntoRows(result.boxes, across.room.Available() - across.Padding(), gap);
    double width = 0;
    double height = Gaps(rows.size(), gap);
    for (const std::span<Rect> row : rows) {
        width = std::max(width, RunLength(row, across, gap));
        height += Largest(row, down);
    }
    double top = down.BlockStart(height);
    for (const std::span<Rect> row : rows) {
        PlaceRun(row, across, across.Aligned(RunLength(row, across, gap), width), gap);
        for (Rect& box : row) {
            box.y = top;
        }
        top += Largest(row, down) + gap;
    }
    result.contentWidth = width + across.Padding();
    result.contentHeight = height + down.Padding();
}

/// How long a container must be to hold the item.
double AnchoredReach(const LayoutItem& item, const Axis& axis) {
    const double length = item.box.*axis.length;
    const std::optional<double> near = item.anchors.*axis.nearAnchor;
    const std::optional<double> far = item.anchors.*axis.farAnchor;
    if (near || far) {
        // A box of 100 held 10 from one edge and 20 from the other reaches 130.
        return near.value_or(0) + length + far.value_or(0);
    }
    const std::optional<double> center = item.anchors.*axis.centerAnchor;
    // An offset from the middle counts twice, since the container grows on both sides of its
    // middle: 100 long and 15 off centre needs 130. Without an anchor, the far end of the box as
    // it lies now is what counts.
    return center ? length + 2 * std::abs(*center) : item.box.*axis.start + length;
}

// Measures all items before placing any, because the far and centre anchors depend on the
// container's final length. If several anchors are set, the near one decides the start, then the
// far one, then the centre.
void ArrangeAnchored(Arrangement& result, std::span<const LayoutItem> items, const Axis& axis) {
    for (const LayoutItem& item : items) {
        result.*axis.content = std::max(result.*axis.content, AnchoredReach(item, axis));
    }
    const double length = axis.room.LengthFor(result.*axis.content);
    for (std::size_t index = 0; index < items.size(); ++index) {
        const std::optional<double> near = items[index].anchors.*axis.nearAnchor;
        const std::optional<double> far = items[index].anchors.*axis.farAnchor;
        const std::optional<double> center = items[index].anchors.*axis.centerAnchor;
        Rect& box = result.boxes[index];
        if (near && far) {
            // Must come before the start is set from `box`. In a container of 200, anchors of 10
            // and 20 leave a length of 170.
            box.*axis.length = std::max(length - *near - *far, 0.0);
        }
        if (near) {
            box.*axis.start = *near;
        } else if (far) {
            box.*axis.start = length - *far - box.*axis.length;
        } else if (center) {
            box.*axis.start = (length - box.*axis.length) / 2 + *center;
        }
    }
}

// Measures from the origin to the farthest edges; padding is not added.
void MeasureInPlace(Arrangement& result) {
    for (const Rect& box : result.boxes) {
        result.contentWidth = std::max(result.contentWidth, box.x + box.width);
        result.contentHeight = std::max(result.contentHeight, box.y + box.height);
    }
}

} // namespace

Arrangement Arrange(const LayoutProperties& layout, std::span<const LayoutItem> items, const Room& across,
                    const Room& down) {
    Arrangement result;
    result.boxes.resize(items.size());
    std::ranges::transform(items, result.boxes.begin(), &LayoutItem::box);
    const Axis x = Across(layout, across);
    const Axis y = Down(layout, down);
    switch (layout.kind) {
    case LayoutKind::None:
        MeasureInPlace(result);
        break;
    case LayoutKind::Vertical:
        ArrangeInLine(result, y, x, layout.gap);
        break;
    case LayoutKind::Horizontal:
        ArrangeInLine(result, x, y, layout.gap);
        break;
    case LayoutKind::TiledRows:
    case LayoutKind::TiledColumns:
        ArrangeTiles(result, layout, x, y);
        break;
    case LayoutKind::Flow:
        ArrangeFlow(result, x, y, layout.gap);
        break;
    case LayoutKind::Anchor:
        // The axes are independent here, so a child may be stretched on one and centred on the
        // other.
        ArrangeAnchored(result, items, x);
        ArrangeAnchored(result, items, y);
        break;
    }
    return result;
}

} // namespace controls
