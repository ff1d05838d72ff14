/*
 * Keeps the child list and the children's `_parent` pointers in step: a child is listed here
 * exactly when its `_parent` is this container. Adding and removing update both before hooks and
 * stage changes run, since listeners may alter the tree again. For the same reason, methods that
 * set off such calls pin the container or loop over a copy of the list. Drawing walks the list
 * forwards, hit testing backwards.
 */
#include "engine/display/Sprite.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Sprite::~Sprite() {
    for (const auto& child : _children) {
        // A child held elsewhere outlives the container and must not keep a pointer to it.
        child->_parent = nullptr;
    }
}

void Sprite::Dispose() {
    // Leaving the parent can drop the last reference to this container, which still has its
    // children to dispose.
    const auto self = Pin();
    DisplayObject::Dispose();
    DisposeChildren();
}

void Sprite::AddChild(DisplayObjectPtr child) {
    AddChildAt(std::move(child), ChildCount());
}

void Sprite::AddChildAt(DisplayObjectPtr child, int index) {
    if (!child) {
        return;
    }
    if (child->_parent == this) {
        SetChildIndex(*child, index);
        return;
    }
    for (const DisplayObject* ancestor = this; ancestor; ancestor = ancestor->_parent) {
        if (ancestor == child.get()) {
            throw std::logic_error("A display object cannot be put inside itself");
        }
    }
    const auto self = Pin();
    child->RemoveFromParent();
    if (child->_parent) {
        return; // A listener to its removal has found it a place already.
    }
    // The index is clamped only now, because listeners to the removal may have changed the list.
    _children.insert(_children.begin() + std::clamp(index, 0, ChildCount()), child);
    child->_parent = this;
    if (child->IsShown()) {
        RequireRedraw();
    }
    OnChildAdded(*child);
    child->FollowParentStage();
}

void Sprite::RemoveChild(DisplayObject& child) {
    const auto index = ChildIndex(child);
    if (!index) {
        return;
    }
    const auto self = Pin();
    // Keeps the child alive for the calls below once the list has let go of it.
    const DisplayObjectPtr held = ChildAt(*index);
    _children.erase(_children.begin() + *index);
    child._parent = nullptr;
    if (child.IsShown()) {
        RequireRedraw();
    }
    if (!IsDisposed()) {
        OnChildRemoved(child);
    }
    // Comes after the parent is cleared, as the stage follows from the parent, and before
    // listeners to `removed` run.
    child.FollowParentStage();
    child.removed.Emit();
}

void Sprite::RemoveChildren() {
    const auto self = Pin();
    for (const auto& child : std::vector(_children)) {
        RemoveChild(*child);
    }
}

void Sprite::DisposeChildren() {
    const auto self = Pin();
    for (const auto& child : std::vector(_children)) {
        // A listener to an earlier disposal may have moved this child to another parent, where it
        // is left alone.
        if (child->_parent == this) {
            child->Dispose();
        }
    }
}

DisplayObjectPtr Sprite::ChildAt(int index) const {
    return index >= 0 && index < ChildCount() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

DisplayObjectPtr Sprite::ChildByName(std::string_view name) const {
    const auto found = std::ranges::find(_children, name, &DisplayObject::Name);
    return found == _children.end() ? nullptr : *found;
}

std::optional<int> Sprite::ChildIndex(const DisplayObject& child) const {
    if (child._parent != this) {
        return std::nullopt;
    }
    const auto found =
        std::ranges::find_if(_children, [&](const auto& each) { return each.get() == &child; });
    return static_cast<int>(found - _children.begin());
}

void Sprite::SetChildIndex(DisplayObject& child, int index) {
    const auto from = ChildIndex(child);
    if (!from) {
        return;
    }
    // Places are counted with the child taken out: in A, B, C, D, moving A to 2 gives B, C, A, D.
    const int to = std::clamp(index, 0, ChildCount() - 1);
    if (to != *from) {
        DisplayObjectPtr held = ChildAt(*from);
        _children.erase(_children.begin() + *from);
        _children.insert(_children.begin() + to, std::move(held));
        RequireRedraw();
        OnChildrenReordered();
    }
}

bool Sprite::Contains(const DisplayObject& object) const {
    const DisplayObject* ancestor = &object;
    while (ancestor && ancestor != this) {
        ancestor = ancestor->_parent;
    }
    return ancestor != nullptr;
}

Rect Sprite::LocalBounds() const {
    // Starts from no rectangle rather than an empty one, so that a lone child at (100, 100) does
    // not pull the origin into the bounds.
    std::optional<Rect> bounds;
    for (const auto& child : _children) {
        const Rect extent = child->Bounds();
        bounds = bounds ? bounds->Union(extent) : extent;
    }
    return bounds.value_or(Rect{});
}

void Sprite::Draw(Painter& painter) {
    for (const auto& child : _children) {
        painter.DrawChild(*child);
    }
}

DisplayObject* Sprite::HitTestContent(Point local) {
    // Topmost first. The reversing view that the check proposes does not build with this standard library.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto each = _children.rbegin(); each != _children.rend(); ++each) {
        DisplayObject& child = **each;
        // A determinant of 0, as at scale 0, leaves no inverse to bring the point into the child's
        // coordinates.
        if (child.IsMask() || child.Transform().Determinant() == 0) {
            continue;
        }
        if (DisplayObject* hit = child.HitTest(child.Transform().Inverted().Apply(local))) {
            return _touchGroup ? this : hit;
        }
    }
    return nullptr;
}

void Sprite::FollowParentStage() {
    const Stage* before = GetStage();
    DisplayObject::FollowParentStage();
    if (GetStage() != before) {
        // A child that a listener moves during the loop follows the parent it has by then.
        for (const auto& child : std::vector(_children)) {
            child->FollowParentStage();
        }
    }
}

} // namespace engine
