#include "platform/desktop/window/SdlWindow.h"

#include "platform/desktop/LinuxSystem.h"
#include "platform/desktop/Owned.h"
#include "platform/desktop/StartupError.h"
#include "platform/desktop/window/SdlImageCodec.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <vector>

namespace platform::desktop {
namespace {

constexpr PixelSize portraitRatio{9, 16};
constexpr PixelSize assumedDesktop{1280, 800};
constexpr int roomForTitleBar = 56;
/// The bars beside a letterboxed screen: a blue almost black, which the game's themes sit well on.
constexpr std::array<GLfloat, 3> barColor{0.055F, 0.067F, 0.094F};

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

/// Pixels kept off the window: the game's screen, with the stencil that the window's own framebuffer has, or
/// a step on the way to showing it much smaller.
class Canvas {
public:
    Canvas(PixelSize size, bool hasStencil) : _size(size) {
        glGenFramebuffers(1, &_framebuffer);
        glGenRenderbuffers(static_cast<GLsizei>(_renderbuffers.size()), _renderbuffers.data());
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        Attach(GL_COLOR_ATTACHMENT0, _renderbuffers[0], GL_RGBA8);
        if (hasStencil) {
            Attach(GL_DEPTH_STENCIL_ATTACHMENT, _renderbuffers[1], GL_DEPTH24_STENCIL8);
        }
        _isComplete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }

    ~Canvas() {
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(static_cast<GLsizei>(_renderbuffers.size()), _renderbuffers.data());
    }

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    [[nodiscard]] GLuint Name() const { return _framebuffer; }
    [[nodiscard]] PixelSize Size() const { return _size; }
    [[nodiscard]] bool IsComplete() const { return _isComplete; }

    /// Scales all of this onto the whole of `target`.
    void CopyTo(const Canvas& target) const {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Name());
        glBlitFramebuffer(0, 0, _size.width, _size.height, 0, 0, target.Size().width, target.Size().height,
                          GL_COLOR_BUFFER_BIT, GL_LINEAR);
    }

private:
    void Attach(GLenum attachment, GLuint renderbuffer, GLenum format) const {
        glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
        glRenderbufferStorage(GL_RENDERBUFFER, format, _size.width, _size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
    }

    PixelSize _size;
    GLuint _framebuffer = 0;
    std::array<GLuint, 2> _renderbuffers{};
    bool _isComplete = false;
};

/// Each canvas half as large as the one before, down to the last that is still at least as large as the
/// picture. Scaling by a half at a time takes in every pixel, where one step to far smaller would skip some
/// and shimmer.
std::vector<std::unique_ptr<Canvas>> Halvings(PixelSize screen, const Letterbox::Box& picture) {
    std::vector<std::unique_ptr<Canvas>> halvings;
    for (PixelSize size = screen; size.width >= 2 * picture.width && size.height >= 2 * picture.height;) {
        size = {(size.width + 1) / 2, (size.height + 1) / 2};
        halvings.push_back(std::make_unique<Canvas>(size, false));
        if (!halvings.back()->IsComplete()) {
            halvings.pop_back();
            break;
        }
    }
    return halvings;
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
    /// Only while the window's size differs from the screen's.
    std::unique_ptr<Canvas> screen;
    std::vector<std::unique_ptr<Canvas>> halvings;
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
    SDL_GL_GetDrawableSize(_handles->window.get(), &_size.width, &_size.height);
    RecreateContext();
    SDL_StopTextInput();
}

SdlWindow::~SdlWindow() = default;

unsigned SdlWindow::Framebuffer() const {
    return _handles->screen ? _handles->screen->Name() : 0;
}

void SdlWindow::Present() {
    if (_isOffscreen) {
        glFinish();
        return;
    }
    if (_handles->screen) {
        ShowScreen();
    }
    SDL_GL_SwapWindow(_handles->window.get());
}

void SdlWindow::FollowSize() {
    PixelSize points;
    PixelSize drawable;
    SDL_GetWindowSize(_handles->window.get(), &points.width, &points.height);
    SDL_GL_GetDrawableSize(_handles->window.get(), &drawable.width, &drawable.height);
    if (points.width > 0) {
        _pixelDensity = static_cast<double>(drawable.width) / points.width;
    }
    _view = Letterbox(_size, drawable);
    _handles->halvings.clear();
    _handles->screen.reset();
    if (_view.IsWhole() || _view.Picture().width == 0) {
        return;
    }
    _handles->screen = std::make_unique<Canvas>(_size, true);
    if (_handles->screen->IsComplete()) {
        _handles->halvings = Halvings(_size, _view.Picture());
    } else {
        // The screen is drawn into the window's corner, as large as it is, as the game would draw it anyway.
        _handles->screen.reset();
    }
}

void SdlWindow::ShowScreen() const {
    glDisable(GL_SCISSOR_TEST);
    const Canvas* shown = _handles->screen.get();
    for (const auto& halving : _handles->halvings) {
        shown->CopyTo(*halving);
        shown = halving.get();
    }
    const PixelSize drawable = _view.Drawable();
    const Letterbox::Box picture = _view.Picture();
    // The window's rows run upward.
    const int bottom = drawable.height - picture.y - picture.height;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, shown->Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glClearColor(barColor[0], barColor[1], barColor[2], 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glBlitFramebuffer(0, 0, shown->Size().width, shown->Size().height, picture.x, bottom,
                      picture.x + picture.width, bottom + picture.height, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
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
    _handles->halvings.clear();
    _handles->screen.reset();
    _handles->context.reset();
    _handles->context.reset(SDL_GL_CreateContext(_handles->window.get()));
    if (!_handles->context) {
        Fail("OpenGL ES 3 is not available");
    }
    SDL_GL_SetSwapInterval(1);
    FollowSize();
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
