/*
 * Turns touches, wheel events and frames into motion of `_axis`, and shifts the children so that
 * they show its position. LayOut gives the axis its range, so the public readers of position and
 * pages validate the layout first. A touch goes from TakeHold through FollowFinger to LetGo, and
 * turns into a drag in BeginDrag. Drags, wheel turns and ScrollTo set `_scrolling`; OnFrame then
 * advances the axis until it stands still with no drag on it, clears the flag and reports the end.
 */
#include "controls/scroll/ScrollContainer.h"

#include "engine/display/Stage.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace controls {

using engine::Point;
using engine::Size;
using engine::Touch;

namespace {

/// A finger may wander this far and still be a tap.
constexpr double dragThreshold = 7;
/// Content that overflows by less than this is taken to fit.
constexpr double leastOverflow = 0.5;
constexpr double wheelNotchDistance = 56;
constexpr double wheelSeconds = 0.25;
/// Outlines and shadows reach a little beyond the bounds of a child.
constexpr double cullingMargin = 8;

Room Reduced(const Room& room, double amount) {
    return {.length = room.length ? std::optional(std::max(*room.length - amount, 0.0)) : std::nullopt,
            .limit = std::max(room.limit - amount, 0.0)};
}

} // namespace

ScrollContainer::ScrollContainer(const LayoutProperties& layout) : LayoutGroup(layout) {
    touched.Connect(this, [this](const Touch& touch) {
        if (touch.phase == engine::TouchPhase::Began) {
            TakeHold(touch);
        }
    });
    wheeled.Connect(this, [this](engine::WheelEvent& event) { OnWheel(event); });
}

void ScrollContainer::SetDirection(ScrollDirection direction) {
    _direction = direction;
    InvalidateLayout();
}

void ScrollContainer::SetTopInset(double inset) {
    _topInset = inset;
    InvalidateLayout();
}

double ScrollContainer::ScrollPosition() {
    Validate();
    return _axis.Position();
}

double ScrollContainer::MaxScrollPosition() {
    Validate();
    return _axis.Maximum();
}

void ScrollContainer::ScrollTo(double position, double seconds) {
    const double from = ScrollPosition();
    _grip.reset();
    _axis.MoveTo(position, seconds);
    // A jump leaves the axis at rest, so the changed position has to show that it happened. It too
    // begins a scroll, which the next OnFrame completes.
    if (_axis.IsMoving() || _axis.Position() != from) {
        ShowContentAt(ContentOrigin());
        BeginScrolling();
    }
}

int ScrollContainer::PageCount() {
    Validate();
    return _axis.PageCount();
}

int ScrollContainer::PageIndex() {
    Validate();
    // Counting from the destination lets quick wheel turns add up: a turn made while the content
    // eases from page 1 to page 2 leads to page 3.
    return _axis.PageAt(_axis.Destination());
}

void ScrollContainer::ScrollToPage(int page, double seconds) {
    Validate();
    ScrollTo(_axis.PagePosition(page), seconds);
}

Size ScrollContainer::LayOut() {
    const Size content = LayOutContent(Across(), Reduced(Down(), _topInset));
    const Size needed{content.width, content.height + _topInset};
    const Size size = SizeFor(needed);
    _view = {0, _topInset, size.width, std::max(size.height - _topInset, 0.0)};
    SetClipRect(_view);

    const double viewLength = Along({_view.width, _view.height});
    // With content 500 high and a view of 300 the range is 200. It is set before ContentOrigin is
    // read, because a smaller range can move content at rest.
    _axis.SetRange(Along({content.width, content.height}) - viewLength, viewLength);
    ShowContentAt(ContentOrigin());
    return needed;
}

Size ScrollContainer::LayOutContent(const Room& across, const Room& down) {
    return ArrangeChildren(across, down, _shownOrigin);
}

void ScrollContainer::ShowContentAt(Point origin) {
    const Point shift = origin - std::exchange(_shownOrigin, origin);
    for (const auto& child : Children()) {
        child->SetPosition(child->Position() + shift);
    }
}

engine::DisplayObject* ScrollContainer::HitTestContent(Point local) {
    if (!LocalBounds().Contains(local)) {
        return nullptr;
    }
    // A drag may start in a gap between the children.
    DisplayObject* const child = LayoutGroup::HitTestContent(local);
    return child ? child : this;
}

void ScrollContainer::Draw(engine::Painter& painter) {
    const engine::Rect reach = _view.Inflated(cullingMargin, cullingMargin);
    for (const auto& child : Children()) {
        if (child->Bounds().Intersects(reach)) {
            painter.DrawChild(*child);
        }
    }
}

void ScrollContainer::OnAddedToStage() {
    _frameConnection = GetStage()->enterFrame.Connect(this, [this](double seconds) { OnFrame(seconds); });
}

void ScrollContainer::OnRemovedFromStage() {
    _frameConnection.Disconnect();
    LetGo();
}

double ScrollContainer::Along(Point point) const {
    return _direction == ScrollDirection::Vertical ? point.y : point.x;
}

bool ScrollContainer::CanScroll() {
    return IsEnabled() && MaxScrollPosition() >= leastOverflow;
}

Point ScrollContainer::ContentOrigin() const {
    // Whole pixels keep pictures in step with text, which snaps to them.
    const double pixelsPerUnit = GetStage() ? std::abs(TransformTo(nullptr).a) : 0;
    // At 1.5 pixels per unit a position of 10.5 is 15.75 pixels, rounded to 16, and shows as about
    // 10.67. The axis keeps its exact value, so the rounding does not add up.
    const double offset =
        pixelsPerUnit > 0 ? std::round(_axis.Position() * pixelsPerUnit) / pixelsPerUnit : _axis.Position();
    return _direction == ScrollDirection::Vertical ? Point{0, _topInset - offset} : Point{-offset, _topInset};
}

void ScrollContainer::TakeHold(const Touch& touch) {
    if (_grip || !GetStage() || !CanScroll() || GetStage()->Touches().Claimant(touch.id)) {
        return;
    }
    _grip = Grip{.lastPosition = Along(touch.LocationIn(*this))};
    _grip->following =
        GetStage()->Touches().Follow(touch.id, this, [this](const Touch& moved) { FollowFinger(moved); });
    // Creeping content is stopped and the touch may still be a tap; faster content is caught, and
    // the touch is a drag from the start.
    if (_axis.IsAlmostAtRest()) {
        _axis.MoveTo(_axis.Position(), 0);
    } else {
        BeginDrag(touch.id);
    }
}

void ScrollContainer::FollowFinger(const Touch& touch) {
    const double position = Along(touch.LocationIn(*this));
    if (!_grip->dragging) {
        // The axis has not been grabbed yet, so the grip is dropped without a Release. Once
        // dragging, this test is skipped, since the container's own claim would end the drag.
        if (touch.IsOver() || !GetStage()->IsTouchable() || GetStage()->Touches().Claimant(touch.id)) {
            _grip.reset();
            return;
        }
        const double travelled = position - _grip->lastPosition;
        if (std::abs(travelled) < dragThreshold) {
            return;
        }
        // The content starts from where the threshold was crossed, and so without a jump.
        _grip->lastPosition += std::copysign(dragThreshold, travelled);
        BeginDrag(touch.id);
        // A listener to the signals of BeginDrag may have called ScrollTo, which drops the grip.
        if (!_grip) {
            return;
        }
    }
    if (touch.phase != engine::TouchPhase::Cancelled) {
        // A touch that began at 100 and is now at 110 has had its last position set to 107, so the
        // first drag is 107 - 110 = -3: a finger moving down lowers the scroll position.
        _axis.Drag(std::exchange(_grip->lastPosition, position) - position);
    }
    if (touch.IsOver()) {
        LetGo();
    }
}

void ScrollContainer::BeginDrag(int touchID) {
    GetStage()->Touches().Claim(touchID, *this);
    _grip->dragging = true;
    _axis.Grab();
    BeginScrolling();
    interactionBegan.Emit();
}

void ScrollContainer::LetGo() {
    _grip.reset();
    _axis.Release();
}

void ScrollContainer::OnWheel(engine::WheelEvent& event) {
    // A wheel turned only up and down also scrolls a horizontal container.
    const double notches = Along(event.delta) != 0 ? Along(event.delta) : event.delta.y;
    if (_grip || notches == 0 || !CanScroll()) {
        return;
    }
    event.handled = true;
    const bool wasScrolling = _scrolling;
    if (_axis.IsPaged()) {
        ScrollToPage(PageIndex() + (notches > 0 ? 1 : -1), wheelSeconds);
    } else {
        ScrollTo(_axis.Destination() + notches * wheelNotchDistance, wheelSeconds);
    }
    if (_scrolling && !wasScrolling) {
        interactionBegan.Emit();
    }
}

void ScrollContainer::OnFrame(double seconds) {
    if (!_scrolling) {
        return;
    }
    Validate();
    _axis.Advance(seconds);
    ShowContentAt(ContentOrigin());
    // A finger holding still in a drag keeps the scroll going. The flag is cleared before the
    // signal, so a listener can start the next scroll from it.
    if (!_axis.IsMoving() && !(_grip && _grip->dragging)) {
        _scrolling = false;
        scrollCompleted.Emit();
    }
}

void ScrollContainer::BeginScrolling() {
    if (!std::exchange(_scrolling, true)) {
        scrollStarted.Emit();
    }
}

} // namespace controls
