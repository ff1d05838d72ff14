#pragma once

#include "controls/Button.h"

namespace controls {

/// A horizontal slider over whole numbers. Its own box is the track; the thumb is centred on that and may
/// stick out, and a finger need only come near either.
class Slider : public Control {
public:
    Slider();

    /// The value changed, by a finger or by `SetValue`.
    engine::Signal<> changed;
    /// The finger was lifted.
    engine::Signal<> interactionEnded;

    /// Style these. The thumb has the size of its skin unless it is given one.
    [[nodiscard]] Button& Thumb() const { return *_thumb; }
    [[nodiscard]] Button& Track() const { return *_track; }

    /// 0 to 100 at first.
    void SetRange(double minimum, double maximum);
    [[nodiscard]] double Value() const { return _value; }
    void SetValue(double value);

protected:
    engine::Size LayOut() override;
    [[nodiscard]] engine::DisplayObject* HitTestContent(engine::Point local) override;
    void OnEnabledChanged() override;

private:
    void TakeHold(const engine::Touch& touch);
    void FollowFinger(const engine::Touch& touch);
    void MoveThumbTo(double centerX);

    std::shared_ptr<Button> _track;
    std::shared_ptr<Button> _thumb;
    double _minimum = 0;
    double _maximum = 100;
    double _value = 0;
    /// From the middle of the thumb to the finger that holds it.
    std::optional<double> _gripOffset;
};

} // namespace controls
