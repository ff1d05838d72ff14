#pragma once

#include "controls/Control.h"

namespace controls {

struct ProgressBarSkin {
    engine::DisplayObjectPtr background;
    engine::DisplayObjectPtr fill;
    /// The fill keeps this far from the left and the right edge.
    double sideInset = 0;
};

/// A horizontal bar fills from the left, a vertical one from the bottom.
enum class BarDirection { Horizontal, Vertical };

class ProgressBar : public Control {
public:
    /// Disposes the skin that it had.
    void SetSkin(ProgressBarSkin skin);
    [[nodiscard]] const ProgressBarSkin& Skin() const { return _skin; }
    void SetDirection(BarDirection direction);

    /// 0 to 1 at first. The value is kept as given, so it and the range may be set in any order.
    void SetRange(double minimum, double maximum);
    void SetValue(double value);
    [[nodiscard]] double Minimum() const { return _minimum; }
    [[nodiscard]] double Maximum() const { return _maximum; }
    [[nodiscard]] double Value() const { return _value; }
    /// How much of the bar is filled, from 0 to 1. An empty range counts as complete.
    [[nodiscard]] double Fraction() const;

protected:
    engine::Size LayOut() override;

private:
    void ShowValue();

    ProgressBarSkin _skin;
    engine::Size _skinSize;
    engine::Rect _fillArea;
    BarDirection _direction = BarDirection::Horizontal;
    double _minimum = 0;
    double _maximum = 1;
    double _value = 0;
};

} // namespace controls
