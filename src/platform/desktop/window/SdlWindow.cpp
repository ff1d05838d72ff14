#include "platform/desktop/window/SdlWindow.h"

#include "platform/desktop/LinuxSystem.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/StartupError.h"
#include "platform/desktop/window/SdlImageCodec.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>

namespace platform::desktop {
namespace {

constexpr PixelSize portraitRatio{9, 16};
constexpr PixelSize assumedDesktop{1280, 800};
constexpr int roomForTitleBar = 56;

[[noreturn]] void Fail(std::string_view what) {
    throw StartupError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
const char* DisplayDrivers() {
    const bool hasX11 = !EnvironmentVariable("DISPLAY").empty();
    const bool hasWayland = !EnvironmentVariable("WAYLAND_DISPLAY").empty();
    if (!hasX11 && !hasWayland && EnvironmentVariable("SDL_VIDEODRIVER").empty()) {
        throw StartupError("There is no display to open a window on (DISPLAY is not set).");
    }
    return hasWayland ? "x11,wayland" : "x11";
}

void SetHints(const WindowOptions& options) {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    }
    // Only a real window has a main loop to take SIGINT and SIGTERM as a request to close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    // GLX ends the process from inside Xlib when it cannot make a context; EGL reports the failure.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // An idle game sits beside other work: it leaves the desktop as it is, and the first click counts.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

void AskForGles3() {
    constexpr int bitsPerChannel = 8;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel :
         {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, bitsPerChannel);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

PixelSize UsableDesktop() {
    SDL_Rect bounds;
    return SDL_GetDisplayUsableBounds(0, &bounds) == 0 ? PixelSize{bounds.w, bounds.h} : assumedDesktop;
}

class VideoSystem {
public:
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("The display cannot be opened");
        }
    }
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    VideoSystem(const VideoSystem&) = delete;
    VideoSystem& operator=(const VideoSystem&) = delete;
};

} // namespace

struct SdlWindow::Handles {
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
};

SdlWindow::SdlWindow(const WindowOptions& options) : _isOffscreen(options.offscreen) {
    SetHints(options);
    _handles = std::make_unique<Handles>();
    AskForGles3();

    const PixelSize asked = options.size ? *options.size : FitPortrait(UsableDesktop());
    _handles->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                            SDL_WINDOWPOS_CENTERED, asked.width, asked.height,
                                            SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_handles->window) {
        Fail("A window with OpenGL ES 3 cannot be opened");
    }
    RecreateContext();

    PixelSize points;
    SDL_GetWindowSize(_handles->window.get(), &points.width, &points.height);
    SDL_GL_GetDrawableSize(_handles->window.get(), &_size.width, &_size.height);
    _pixelDensity = static_cast<double>(_size.width) / points.width;
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() = default;

void SdlWindow::Present() {
    if (_isOffscreen) {
        glFinish();
    } else {
        SDL_GL_SwapWindow(_handles->window.get());
    }
}

void SdlWindow::SetTextInputActive(bool active) {
    if (active) {
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlWindow::SetIcon(const Bitmap& icon) {
    if (const Surface surface = SurfaceOver(icon)) {
        SDL_SetWindowIcon(_handles->window.get(), surface.get());
    }
}

void SdlWindow::Hide() {
    SDL_HideWindow(_handles->window.get());
}

void SdlWindow::RecreateContext() {
    _handles->context.reset();
    _handles->context.reset(SDL_GL_CreateContext(_handles->window.get()));
    if (!_handles->context) {
        Fail("OpenGL ES 3 is not available");
    }
    SDL_GL_SetSwapInterval(1);
}

PixelSize FitPortrait(PixelSize desktop) {
    const int steps = std::max(1, std::min(desktop.width / portraitRatio.width,
                                           (desktop.height - roomForTitleBar) / portraitRatio.height));
    return {steps * portraitRatio.width, steps * portraitRatio.height};
}

std::string SdlClipboard::Text() const {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlClipboard::SetText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace platform::desktop
