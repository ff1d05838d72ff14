/*
 * Turns a value and its range into a fraction, and sizes the fill by it. LayOut stretches the
 * background and notes the area open to the fill; ShowValue then cuts that area down to the
 * fraction. A new value, range or direction needs only ShowValue, as none of them changes the size
 * of the bar.
 */
#include "controls/ProgressBar.h"

#include <algorithm>

namespace controls {

void ProgressBar::SetSkin(ProgressBarSkin skin) {
    for (const auto& old : {_skin.background, _skin.fill}) {
        // A picture that the new skin takes over, in either role, must not be disposed.
        if (old && old != skin.background && old != skin.fill) {
            old->Dispose();
        }
    }
    _skin = std::move(skin);
    const auto& background = _skin.background;
    _skinSize = background ? engine::Size{background->Width(), background->Height()} : engine::Size{};
    // Both go in at index 0, the background last, so that it ends up beneath the fill.
    AddChildAt(_skin.fill, 0);
    AddChildAt(_skin.background, 0);
    InvalidateLayout();
}

void ProgressBar::SetDirection(BarDirection direction) {
    _direction = direction;
    ShowValue();
}

void ProgressBar::SetRange(double minimum, double maximum) {
    _minimum = minimum;
    _maximum = maximum;
    ShowValue();
}

void ProgressBar::SetValue(double value) {
    _value = value;
    ShowValue();
}

double ProgressBar::Fraction() const {
    if (_maximum <= _minimum) {
        return 1;
    }
    const double fraction = (_value - _minimum) / (_maximum - _minimum);
    // A value of 120 in a range of 0 to 100 gives 1.2 and is cut to 1. NaN fails the comparison
    // and gives 0.
    return fraction > 0 ? std::min(fraction, 1.0) : 0;
}

engine::Size ProgressBar::LayOut() {
    const engine::Size size = SizeFor(_skinSize);
    if (_skin.background) {
        _skin.background->SetSize(size.width, size.height);
    }
    // A bar 200 wide with an inset of 5 leaves 190, starting at 5. Insets wider than the bar leave
    // 0, not a negative width.
    _fillArea = {_skin.sideInset, 0, std::max(size.width - 2 * _skin.sideInset, 0.0), size.height};
    ShowValue();
    return _skinSize;
}

void ProgressBar::ShowValue() {
    if (!_skin.fill) {
        return;
    }
    engine::Rect fill = _fillArea;
    if (_direction == BarDirection::Horizontal) {
        fill.width *= Fraction();
    } else {
        fill.height *= Fraction();
        // Keeps the lower edge in place: a quarter of an area 100 high is 25 high and starts at y
        // 75.
        fill.y = _fillArea.Bottom() - fill.height;
    }
    _skin.fill->SetVisible(!fill.IsEmpty());
    if (!fill.IsEmpty()) {
        _skin.fill->SetPosition(fill.x, fill.y);
        _skin.fill->SetSize(fill.width, fill.height);
    }
}

} // namespace controls
