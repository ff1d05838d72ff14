#pragma once

#include "controls/layout/LayoutGroup.h"
#include "controls/scroll/ScrollAxis.h"

namespace controls {

enum class ScrollDirection { Vertical, Horizontal };

/// A layout group that clips its children and, when they do not fit, scrolls along one axis by drag, throw
/// and wheel. A drag that has begun goes on to its end even if the stage stops taking touches.
class ScrollContainer : public LayoutGroup {
public:
    explicit ScrollContainer(const LayoutProperties& layout = {});

    /// The player took hold of the content, or turned the wheel while it was at rest.
    engine::Signal<> interactionBegan;
    /// The content began to move, for whatever reason.
    engine::Signal<> scrollStarted;
    /// It has come to rest. This follows every `scrollStarted`, and always on a later call stack: after a
    /// jump, in the next frame.
    engine::Signal<> scrollCompleted;

    /// Vertical at first.
    void SetDirection(ScrollDirection direction);
    /// On at first.
    void SetElasticEdges(bool elastic) { _axis.SetElastic(elastic); }
    /// Above 0, the content comes to rest on pages of this size.
    void SetPageSize(double size) { _axis.SetPageSize(size); }
    /// An empty strip above the scrolling area.
    void SetTopInset(double inset);

    /// From `scrollStarted` to `scrollCompleted`, so also while the touch that dragged it is ending.
    [[nodiscard]] bool IsScrolling() const { return _scrolling; }
    [[nodiscard]] double ScrollPosition();
    [[nodiscard]] double MaxScrollPosition();
    /// Jumps when `seconds` is 0. Ends any drag. Nothing happens if the content already rests there.
    void ScrollTo(double position, double seconds = 0);

    [[nodiscard]] int PageCount();
    /// The nearest page; while the content moves to a page, that one.
    [[nodiscard]] int PageIndex();
    /// A page outside the range stops at the nearer end.
    void ScrollToPage(int page, double seconds = 0);

protected:
    engine::Size LayOut() override;
    /// Measures and places the content within the room of the scrolling area, and returns its size.
    virtual engine::Size LayOutContent(const Room& across, const Room& down);
    /// Puts the content's top left corner at `origin`.
    virtual void ShowContentAt(engine::Point origin);
    /// The scrolling area, as of the last layout.
    [[nodiscard]] const engine::Rect& View() const { return _view; }
    /// The scroll position, without asking for a layout first.
    [[nodiscard]] double LaidOutScrollPosition() const { return _axis.Position(); }

    [[nodiscard]] engine::DisplayObject* HitTestContent(engine::Point local) override;
    void Draw(engine::Painter& painter) override;
    void OnAddedToStage() override;
    void OnRemovedFromStage() override;

private:
    /// A finger that is down on the container.
    struct Grip {
        engine::ScopedConnection following;
        /// Along the axis, in local units.
        double lastPosition = 0;
        bool dragging = false;
    };

    [[nodiscard]] double Along(engine::Point point) const;
    [[nodiscard]] bool CanScroll();
    [[nodiscard]] engine::Point ContentOrigin() const;
    void TakeHold(const engine::Touch& touch);
    void FollowFinger(const engine::Touch& touch);
    void BeginDrag(int touchID);
    void LetGo();
    void OnWheel(engine::WheelEvent& event);
    void OnFrame(double seconds);
    void BeginScrolling();

    ScrollAxis _axis;
    ScrollDirection _direction = ScrollDirection::Vertical;
    double _topInset = 0;
    engine::Rect _view;
    /// Where the children's positions have the content's corner.
    engine::Point _shownOrigin;
    std::optional<Grip> _grip;
    bool _scrolling = false;
    engine::ScopedConnection _frameConnection;
};

} // namespace controls
