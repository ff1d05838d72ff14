#pragma once

#include "controls/layout/Room.h"
#include "engine/display/Sprite.h"

namespace controls {

/// A container with a size of its own: setting its width or height resizes it and leaves its scale alone,
/// and a side that was never set follows its content. Layout is lazy, and runs before the next frame or as
/// soon as the size is asked for.
class Control : public engine::Sprite {
public:
    Control();

    void SetWidth(double width) override;
    void SetHeight(double height) override;
    /// Limit a side that follows the content.
    void SetMaxWidth(double width);
    void SetMaxHeight(double height);

    /// A disabled control does not react, but still stops touches and emits `touched`.
    [[nodiscard]] bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    [[nodiscard]] engine::Rect LocalBounds() const override;

    /// Asks for a new layout here and in the controls around. Children that are controls or text fields do
    /// this by themselves; call it after resizing any other child.
    void InvalidateLayout();

protected:
    /// Places the children within `Across()` and `Down()` and returns the size that the content needs. By
    /// default the children stay where they are.
    virtual engine::Size LayOut();
    virtual void OnEnabledChanged() {}

    [[nodiscard]] const Room& Across() const { return _across; }
    [[nodiscard]] const Room& Down() const { return _down; }
    /// The size that the control takes when its content needs `content`.
    [[nodiscard]] engine::Size SizeFor(engine::Size content) const;

    void OnValidate() final;
    void OnChildAdded(engine::DisplayObject& child) override;
    void OnChildRemoved(engine::DisplayObject& child) override;
    void OnChildrenReordered() override;

private:
    void SetRoom(Room& room, Room value);

    Room _across;
    Room _down;
    engine::Size _contentSize;
    bool _enabled = true;
    bool _layingOut = false;
};

} // namespace controls
