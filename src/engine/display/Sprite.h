#pragma once

#include "engine/display/DisplayObject.h"

#include <string_view>
#include <vector>

namespace engine {

/// A container. It owns its children and draws them first to last.
class Sprite : public DisplayObject {
public:
    ~Sprite() override;
    void Dispose() override;

    /// Makes a child and adds it on top.
    template <typename T, typename... Args>
    std::shared_ptr<T> Add(Args&&... args) {
        auto child = std::make_shared<T>(std::forward<Args>(args)...);
        AddChild(child);
        return child;
    }

    /// Adds on top, taking the child from any parent it has. Null is ignored.
    void AddChild(DisplayObjectPtr child);
    /// An index outside the children stops at the nearer end.
    void AddChildAt(DisplayObjectPtr child, int index);
    /// Detaches without disposing. Anything but a child is ignored.
    void RemoveChild(DisplayObject& child);
    void RemoveChildren();
    void DisposeChildren();

    /// Copy the list before a loop that adds or removes children.
    [[nodiscard]] const std::vector<DisplayObjectPtr>& Children() const { return _children; }
    [[nodiscard]] int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Null when there is none.
    [[nodiscard]] DisplayObjectPtr ChildAt(int index) const;
    [[nodiscard]] DisplayObjectPtr ChildByName(std::string_view name) const;
    [[nodiscard]] std::optional<int> ChildIndex(const DisplayObject& child) const;
    void SetChildIndex(DisplayObject& child, int index);
    /// Whether `object` is this container or lies anywhere inside it.
    [[nodiscard]] bool Contains(const DisplayObject& object) const;

    /// A touch group is itself the target of every touch on its children.
    void SetTouchGroup(bool touchGroup) { _touchGroup = touchGroup; }

    /// Around all the children, hidden ones included.
    [[nodiscard]] Rect LocalBounds() const override;

protected:
    void Draw(Painter& painter) override;
    [[nodiscard]] DisplayObject* HitTestContent(Point local) override;
    virtual void OnChildAdded(DisplayObject& /*child*/) {}
    virtual void OnChildRemoved(DisplayObject& /*child*/) {}
    virtual void OnChildrenReordered() {}

private:
    void FollowParentStage() override;

    std::vector<DisplayObjectPtr> _children;
    bool _touchGroup = false;
};

} // namespace engine
