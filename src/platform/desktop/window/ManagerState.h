#pragma once

#include <optional>

struct SDL_Window;

namespace platform::desktop {

/// What the window manager has made of a window.
struct ManagerState {
    /// Without one, nothing maximises a window or gives it the full screen, whatever it asks.
    bool hasManager = true;
    bool isMaximised = false;
    bool isFullScreen = false;

    bool operator==(const ManagerState&) const = default;
};

/// The state that the window manager announces on an X window, in `_NET_WM_STATE`: what it has given, not
/// what the game asked for. None for a window that is not an X one, whose state only SDL knows.
[[nodiscard]] std::optional<ManagerState> ReadManagerState(SDL_Window* window);

} // namespace platform::desktop
