#pragma once

#include "controls/Control.h"
#include "controls/layout/LayoutProperties.h"

#include <unordered_map>

namespace controls {

/// Places its children, hidden ones included, by its layout. A child's pivot and scale are allowed for.
class LayoutGroup : public Control {
public:
    explicit LayoutGroup(const LayoutProperties& layout = {});

    [[nodiscard]] const LayoutProperties& Layout() const { return _layout; }
    void SetLayout(const LayoutProperties& layout);
    /// For changing single properties: `group.EditLayout().gap = 4`. Do not keep the reference.
    [[nodiscard]] LayoutProperties& EditLayout();

    /// For the anchor layout. The anchors last until the child is removed.
    void SetAnchors(const engine::DisplayObject& child, const Anchors& anchors);

protected:
    engine::Size LayOut() override;
    void OnChildRemoved(engine::DisplayObject& child) override;

    /// Places the children within the given room, the layout's origin at `origin`, and returns the size
    /// that they need.
    engine::Size ArrangeChildren(const Room& across, const Room& down, engine::Point origin);
    /// The room that `child` takes in a layout.
    [[nodiscard]] static engine::Rect BoxOf(const engine::DisplayObject& child);
    static void PlaceInBox(engine::DisplayObject& child, const engine::Rect& box);

private:
    LayoutProperties _layout;
    std::unordered_map<const engine::DisplayObject*, Anchors> _anchors;
};

} // namespace controls
