#include "platform/desktop/window/ManagerState.h"

#include "platform/desktop/Owned.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <vector>

namespace platform::desktop {
namespace {

/// The items of a property of 32-bit items, of `type`: none when it is missing, of another type, or its
/// window is gone.
std::vector<unsigned long> Items(Display* display, ::Window window, Atom property, Atom type) {
    constexpr long mostItems = 64;
    Atom actualType = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, mostItems, False, type, &actualType,
                                          &format, &count, &remaining, &data);
    const Owned<unsigned char, XFree> owned(data);
    if (status != Success || !data || actualType != type || format != 32) {
        return {};
    }
    // Xlib hands 32-bit items over as longs.
    const auto* items = reinterpret_cast<const unsigned long*>(data);
    return {items, items + count};
}

/// A manager that follows the desktop's standard names a window of its own on the root window, which names
/// itself in turn. A window left named by a manager that has gone is an error to ask about, and Xlib's own
/// handler would end the game for it.
bool HasWindowManager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const std::vector<unsigned long> named = Items(display, DefaultRootWindow(display), check, XA_WINDOW);
    if (named.size() != 1) {
        return false;
    }
    XSync(display, False);
    const auto previous = XSetErrorHandler([](Display* /*display*/, XErrorEvent* /*error*/) { return 0; });
    const std::vector<unsigned long> itself = Items(display, named[0], check, XA_WINDOW);
    XSync(display, False);
    XSetErrorHandler(previous);
    return itself.size() == 1 && itself[0] == named[0];
}

} // namespace

std::optional<ManagerState> ReadManagerState(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    Display* display = info.info.x11.display;
    if (!HasWindowManager(display)) {
        return ManagerState{.hasManager = false};
    }
    const std::vector<unsigned long> state =
        Items(display, info.info.x11.window, XInternAtom(display, "_NET_WM_STATE", False), XA_ATOM);
    const auto has = [&](const char* name) {
        return std::ranges::find(state, XInternAtom(display, name, False)) != state.end();
    };
    return ManagerState{.isMaximised =
                            has("_NET_WM_STATE_MAXIMIZED_VERT") && has("_NET_WM_STATE_MAXIMIZED_HORZ"),
                        .isFullScreen = has("_NET_WM_STATE_FULLSCREEN")};
}

} // namespace platform::desktop
