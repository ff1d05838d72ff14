/*
 * Fits the screen into the window once, at construction, and maps window points back through that
 * picture. Find turns away points on the bars and leaves the arithmetic to Follow.
 */
#include "platform/desktop/window/Letterbox.h"

#include <algorithm>
#include <cstdint>

namespace platform::desktop {
namespace {

/// `part * whole / of`, to the nearest whole pixel and never below one.
int Scaled(int part, int whole, int of) {
    const std::int64_t product = std::int64_t{part} * whole;
    // Adds half the divisor before dividing: 5 * 3 / 2 gives 32 / 4 = 8.
    return std::max<int>(1, static_cast<int>((2 * product + of) / (2 * std::int64_t{of})));
}

bool IsEmpty(PixelSize size) {
    return size.width <= 0 || size.height <= 0;
}

} // namespace

Letterbox::Letterbox(PixelSize screen, PixelSize drawable) : _screen(screen), _drawable(drawable) {
    // The picture stays empty, so Find gives none and Follow returns its point unchanged.
    if (IsEmpty(screen) || IsEmpty(drawable)) {
        return;
    }
    // Compares drawable.width / screen.width with drawable.height / screen.height, without rounding.
    const bool isNarrower =
        std::int64_t{drawable.width} * screen.height <= std::int64_t{drawable.height} * screen.width;
    // A screen of 800x600 in a window of 1920x1080 takes the full height and a width of 1440, with
    // bars of 240.
    _picture.width = isNarrower ? drawable.width : Scaled(drawable.height, screen.width, screen.height);
    _picture.height = isNarrower ? Scaled(drawable.width, screen.height, screen.width) : drawable.height;
    _picture.x = (drawable.width - _picture.width) / 2;
    _picture.y = (drawable.height - _picture.height) / 2;
}

std::optional<Letterbox::Point> Letterbox::Find(Point window) const {
    const bool isInside = _picture.width > 0 && window.x >= _picture.x && window.y >= _picture.y &&
                          window.x <= _picture.x + _picture.width && window.y <= _picture.y + _picture.height;
    return isInside ? std::optional(Follow(window)) : std::nullopt;
}

Letterbox::Point Letterbox::Follow(Point window) const {
    if (_picture.width <= 0) {
        return window;
    }
    // In that window x = 600 gives 200, and x = 60, on the left bar, gives -100.
    return {(window.x - _picture.x) * _screen.width / _picture.width,
            (window.y - _picture.y) * _screen.height / _picture.height};
}

} // namespace platform::desktop
