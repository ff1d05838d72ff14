/*
 * Lets one finger at a time drag the thumb, and turns its place into a whole number. TakeHold
 * claims the touch and has its further events sent to FollowFinger, which sets the value through
 * MoveThumbTo; the thumb itself is moved only by LayOut, from the value. `_gripOffset` is set just
 * while a finger holds on.
 */
#include "controls/Slider.h"

#include "engine/display/Stage.h"

#include <algorithm>
#include <cmath>

namespace controls {

using engine::Touch;

namespace {

/// A track is far thinner than a fingertip.
constexpr double leastTouchHeight = 28;

} // namespace

Slider::Slider() : _track(Add<Button>()), _thumb(Add<Button>()) {
    touched.Connect(this, [this](const Touch& touch) {
        if (touch.phase == engine::TouchPhase::Began) {
            TakeHold(touch);
        }
    });
}

void Slider::SetRange(double minimum, double maximum) {
    _minimum = minimum;
    _maximum = std::max(minimum, maximum);
    // The same value sits elsewhere in another range, so the layout is stale even if SetValue
    // below changes nothing.
    InvalidateLayout();
    SetValue(_value);
}

void Slider::SetValue(double value) {
    // Halves go up: 2.5 becomes 3, and -2.5 becomes -2. NaN would pass through the clamp, so it is
    // caught first.
    const double whole =
        std::isnan(value) ? _minimum : std::clamp(std::floor(value + 0.5), _minimum, _maximum);
    if (std::exchange(_value, whole) != whole) {
        InvalidateLayout();
        changed.Emit();
    }
}

engine::Size Slider::LayOut() {
    const engine::Size natural{_track->Width(), _track->Height()};
    const engine::Size size = SizeFor(natural);
    _track->SetSize(size.width, size.height);
    const double fraction = _maximum > _minimum ? (_value - _minimum) / (_maximum - _minimum) : 0;
    // The thumb's left edge travels the track's width less its own: with 200 and 20, a fraction of
    // 0.5 puts it at 90.
    _thumb->SetPosition(fraction * (size.width - _thumb->Width()), (size.height - _thumb->Height()) / 2);
    return natural;
}

engine::DisplayObject* Slider::HitTestContent(engine::Point local) {
    const engine::Rect track = LocalBounds();
    // With a track 6 high and a thumb 20 high the reach is 28, which adds 11 above and 11 below.
    const double reach = std::max({leastTouchHeight, _thumb->Height(), track.height});
    return track.Inflated(0, (reach - track.height) / 2).Contains(local) ? this : nullptr;
}

void Slider::OnEnabledChanged() {
    _track->SetEnabled(IsEnabled());
    _thumb->SetEnabled(IsEnabled());
}

void Slider::TakeHold(const Touch& touch) {
    // The claim is tried last because it takes the touch, which a slider that is disabled or
    // already held must not do.
    if (!IsEnabled() || _gripOffset || !GetStage() || !GetStage()->Touches().Claim(touch.id, *this)) {
        return;
    }
    GetStage()->Touches().Follow(touch.id, this, [this](const Touch& moved) { FollowFinger(moved); });
    Validate();
    const engine::Rect thumb = _thumb->Bounds();
    const double x = touch.LocationIn(*this).x;
    const bool onThumb = x >= thumb.x && x <= thumb.Right();
    // Held by the thumb, it keeps its distance to the finger and does not jump. A touch beside it
    // gives 0, which brings its middle to the finger.
    _gripOffset = onThumb ? x - thumb.Center().x : 0;
    _thumb->SetDown(true);
    FollowFinger(touch);
}

void Slider::FollowFinger(const Touch& touch) {
    // A cancelled touch leaves the value where it was, but still lets go below.
    if (GetStage() && touch.phase != engine::TouchPhase::Cancelled) {
        MoveThumbTo(touch.LocationIn(*this).x - *_gripOffset);
    }
    if (touch.IsOver()) {
        _gripOffset.reset();
        _thumb->SetDown(false);
        interactionEnded.Emit();
    }
}

void Slider::MoveThumbTo(double centerX) {
    const double travel = LocalBounds().width - _thumb->Width();
    if (travel > 0) {
        // The reverse of LayOut: on a track 200 wide, a thumb 20 wide centred at 100 gives (100 -
        // 10) / 180 = 0.5, which is 50 in a range of 0 to 100.
        SetValue(_minimum + (centerX - _thumb->Width() / 2) / travel * (_maximum - _minimum));
    }
}

} // namespace controls
