/*
 * Lays out real children with the arithmetic of `Arrange`. `ArrangeChildren` measures each child
 * as a box, has the boxes arranged, resizes the children whose boxes changed, and finally moves
 * them into place. Changes to the layout or the anchors invalidate the layout, which leads back to
 * `LayOut`.
 */
#include "controls/layout/LayoutGroup.h"

#include "controls/layout/Arrangement.h"

namespace controls {

using engine::DisplayObject;
using engine::Point;
using engine::Rect;
using engine::Size;

namespace {

// A position refers to the pivot, not the corner. At position 100, with pivot 20 and scale 0.5,
// the box starts at 90; `BoxOf` subtracts this and `PlaceInBox` adds it back.
Point ScaledPivot(const DisplayObject& object) {
    return {object.Pivot().x * object.ScaleX(), object.Pivot().y * object.ScaleY()};
}

/// Gives `child` the sides that the layout changed, and says whether there were any.
bool Stretch(DisplayObject& child, const Rect& measured, const Rect& arranged) {
    // Sets just the sides that differ, so a child's size is left alone where the layout did not
    // change it.
    if (arranged.width != measured.width) {
        child.SetWidth(arranged.width);
    }
    if (arranged.height != measured.height) {
        child.SetHeight(arranged.height);
    }
    return arranged.width != measured.width || arranged.height != measured.height;
}

} // namespace

LayoutGroup::LayoutGroup(const LayoutProperties& layout) : _layout(layout) {}

void LayoutGroup::SetLayout(const LayoutProperties& layout) {
    EditLayout() = layout;
}

// Invalidates once per call, so a later write through a kept reference would go unnoticed.
LayoutProperties& LayoutGroup::EditLayout() {
    InvalidateLayout();
    return _layout;
}

void LayoutGroup::SetAnchors(const DisplayObject& child, const Anchors& anchors) {
    _anchors[&child] = anchors;
    InvalidateLayout();
}

Size LayoutGroup::LayOut() {
    return ArrangeChildren(Across(), Down(), {});
}

void LayoutGroup::OnChildRemoved(DisplayObject& child) {
    // The key is an address, which a later child could reuse and so inherit these anchors.
    _anchors.erase(&child);
    Control::OnChildRemoved(child);
}

Size LayoutGroup::ArrangeChildren(const Room& across, const Room& down, Point origin) {
    // A copy that shares ownership, so the children and their order hold still while they are
    // resized.
    const std::vector<engine::DisplayObjectPtr> children = Children();
    std::vector<LayoutItem> items;
    const auto arrange = [&] {
        items.clear();
        for (const auto& child : children) {
            const auto anchors = _anchors.find(child.get());
            // Boxes are measured from `origin`, since anchors and untouched positions count from
            // there; placing adds it back.
            items.push_back(
                {BoxOf(*child).Moved(origin * -1), anchors != _anchors.end() ? anchors->second : Anchors{}});
        }
        return Arrange(_layout, items, across, down);
    };

    Arrangement arrangement = arrange();
    bool stretched = false;
    for (std::size_t index = 0; index < children.size(); ++index) {
        // `|=` does not short-circuit, so every child is stretched, not just the first.
        stretched |= Stretch(*children[index], items[index].box, arrangement.boxes[index]);
    }
    if (stretched) {
        // A text that was given another width may now have another height.
        arrangement = arrange();
    }
    for (std::size_t index = 0; index < children.size(); ++index) {
        PlaceInBox(*children[index], arrangement.boxes[index].Moved(origin));
    }
    return {arrangement.contentWidth, arrangement.contentHeight};
}

Rect LayoutGroup::BoxOf(const DisplayObject& child) {
    const Rect bounds = child.Bounds();
    const Point corner = child.Position() - ScaledPivot(child);
    return {corner.x, corner.y, bounds.width, bounds.height};
}

void LayoutGroup::PlaceInBox(DisplayObject& child, const Rect& box) {
    child.SetPosition(Point{box.x, box.y} + ScaledPivot(child));
}

} // namespace controls
