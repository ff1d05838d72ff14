#pragma once

#include "platform/Window.h"

#include <optional>

namespace platform::desktop {

/// Where the game's screen, whose size is fixed at start, is shown in a window that the desktop may have
/// given another size: whole, as large as fits, in the middle, with bars on the free sides. Positions are
/// drawable pixels from the top left of the window, and pixels of the game's screen.
class Letterbox {
public:
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;

        bool operator==(const Box&) const = default;
    };

    struct Point {
        double x = 0;
        double y = 0;

        bool operator==(const Point&) const = default;
    };

    Letterbox(PixelSize screen, PixelSize drawable);

    [[nodiscard]] PixelSize Screen() const { return _screen; }
    [[nodiscard]] PixelSize Drawable() const { return _drawable; }
    /// Empty while the window has no area.
    [[nodiscard]] Box Picture() const { return _picture; }
    /// The picture fills the window at its own size: there are no bars and nothing is scaled.
    [[nodiscard]] bool IsWhole() const { return _screen == _drawable; }

    /// The point of the screen that is shown at a point of the window. None on a bar, where there is nothing
    /// to touch; the picture's edges belong to it.
    [[nodiscard]] std::optional<Point> Find(Point window) const;
    /// The same for a touch that is already down, which may stray onto a bar or out of the window.
    [[nodiscard]] Point Follow(Point window) const;

private:
    PixelSize _screen;
    PixelSize _drawable;
    Box _picture;
};

} // namespace platform::desktop
