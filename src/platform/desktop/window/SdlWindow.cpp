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
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform::desktop {
namespace {

constexpr PixelSize portraitRatio{9, 16};
constexpr PixelSize assumedDesktop{1280, 800};
constexpr int roomForTitleBar = 56;
/// The narrowest phones had screens 320 pixels across, and what was made for them reads at that size.
/// Smaller, the finest text blurs away.
constexpr int smallestReadableSide = 320;
/// How far from 9:16 a window may be and still have its whole inside for the screen. Sizes in whole pixels
/// are rarely exactly 9:16, and a bar one pixel wide would only look like a fault.
constexpr double portraitTolerance = 0.01;
/// The bars beside a letterboxed screen: a blue almost black, which the game's themes sit well on.
constexpr std::array<GLfloat, 3> barColor{0.055F, 0.067F, 0.094F};

[[noreturn]] void Fail(std::string_view what) {
    throw StartupError(fmt::format("{}: {}", what, SDL_GetError()));
}

/// Left to itself, SDL falls back on drivers that show nothing, and the game would run unseen.
const char* DisplayDrivers() {
    if (!HasDisplay() && EnvironmentVariable("SDL_VIDEODRIVER").empty()) {
        throw StartupError("There is no display to open a window on (DISPLAY is not set).");
    }
    return EnvironmentVariable("WAYLAND_DISPLAY").empty() ? "x11" : "x11,wayland";
}

void SetHints(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers());
    }
    // SDL installs no signal handlers. The game's own watcher turns the exit signals into its quit event, and
    // elsewhere they keep their defaults.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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

PixelSize ToSize(const Letterbox::Box& box) {
    return {box.width, box.height};
}

/// `part * whole / of`, rounded up.
int ScaledUp(int part, int whole, int of) {
    return static_cast<int>((std::int64_t{part} * whole + of - 1) / of);
}

/// `size` in its own shape, with its shorter side `side` long and the other rounded up.
PixelSize WithShorterSide(PixelSize size, int side) {
    const int shorter = std::min(size.width, size.height);
    return {ScaledUp(size.width, side, shorter), ScaledUp(size.height, side, shorter)};
}

/// `part * whole / of`, rounded down.
int ScaledDown(int part, int whole, int of) {
    return static_cast<int>(std::int64_t{part} * whole / of);
}

/// The window's size when it has a frame.
PixelSize FramedSize(const WindowOptions& options) {
    if (options.size) {
        return *options.size;
    }
    return FirstWindowSize(options.remembered ? std::optional(options.remembered->size) : std::nullopt,
                           UsableDesktop());
}

PixelSize DisplaySize() {
    SDL_Rect bounds;
    return SDL_GetDisplayBounds(0, &bounds) == 0 ? PixelSize{bounds.w, bounds.h} : assumedDesktop;
}

/// The window system, open for as long as this lives.
class DisplayConnection {
public:
    explicit DisplayConnection(bool offscreen) {
        SetHints(offscreen);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            Fail("The display cannot be opened");
        }
    }

    ~DisplayConnection() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
};

} // namespace

bool HasDisplay() {
    return !EnvironmentVariable("DISPLAY").empty() || !EnvironmentVariable("WAYLAND_DISPLAY").empty();
}

struct SdlWindow::Handles {
    explicit Handles(bool offscreen) : display(offscreen) {}

    DisplayConnection display;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<void, SDL_GL_DeleteContext> context;
    /// Only while the window's size differs from the screen's.
    std::unique_ptr<Canvas> screen;
    std::vector<std::unique_ptr<Canvas>> halvings;
};

SdlWindow::SdlWindow(const WindowOptions& options)
    : _handles(std::make_unique<Handles>(options.offscreen)),
      _isOffscreen(options.offscreen),
      _startsMaximised(!options.size && options.remembered && options.remembered->isMaximised),
      _startsFullScreen(!options.size && options.remembered && options.remembered->isFullScreen) {
    AskForGles3();
    const PixelSize framed = FramedSize(options);
    _windowedSize = framed;
    _isMaximised = _startsMaximised;
    // A game that starts in a full screen or maximised has its screen made for that, so that it is sharp
    // where it is shown most, and smaller in the frame.
    const PixelSize usable = UsableDesktop();
    const PixelSize maximised{usable.width, std::max(1, usable.height - roomForTitleBar)};
    const PixelSize asked = _startsFullScreen  ? ToSize(Letterbox(framed, DisplaySize()).Picture())
                            : _startsMaximised ? ToSize(Letterbox(framed, maximised).Picture())
                                               : framed;
    _handles->window.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, asked.width, asked.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN));
    if (!_handles->window) {
        Fail("A window with OpenGL ES 3 cannot be opened");
    }
    PixelSize drawable;
    SDL_GL_GetDrawableSize(_handles->window.get(), &drawable.width, &drawable.height);
    // Offscreen, the window stands in for a phone's screen, which has the shape it has.
    _size = _shape = options.offscreen ? drawable : PortraitScreen(drawable);
    if (asked != framed) {
        SDL_SetWindowSize(_handles->window.get(), framed.width, framed.height);
        SDL_SetWindowPosition(_handles->window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    RecreateContext();
    const PixelSize smallest = SmallestReadable(_size);
    SDL_SetWindowMinimumSize(_handles->window.get(),
                             static_cast<int>(std::ceil(smallest.width / _pixelDensity)),
                             static_cast<int>(std::ceil(smallest.height / _pixelDensity)));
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
    if ((SDL_GetWindowFlags(_handles->window.get()) & SDL_WINDOW_HIDDEN) == 0) {
        if (const ManagerState state = State(); !state.isFullScreen) {
            _isMaximised = state.isMaximised;
            if (!state.isMaximised) {
                _windowedSize = points;
            }
        }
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

bool SdlWindow::FitScreen() {
    const PixelSize fitted = ToSize(Letterbox(_shape, _view.Drawable()).Picture());
    if (fitted.width == 0 || fitted == _size) {
        return false;
    }
    _size = fitted;
    FollowSize();
    return true;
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

void SdlWindow::Show() {
    SDL_Window* window = _handles->window.get();
    // Without a window manager nothing maximises the window or gives it the full screen, yet SDL would draw
    // as if something had.
    const bool hasManager = State().hasManager;
    // Asked before the window is mapped, the window manager maximises it as it first shows it.
    if (_startsMaximised && hasManager) {
        SDL_MaximizeWindow(window);
    }
    SDL_ShowWindow(window);
    if (_startsFullScreen && hasManager) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void SdlWindow::Hide() {
    SDL_HideWindow(_handles->window.get());
}

ManagerState SdlWindow::State() const {
    SDL_Window* window = _handles->window.get();
    if (const std::optional<ManagerState> state = ReadManagerState(window)) {
        return *state;
    }
    const Uint32 flags = SDL_GetWindowFlags(window);
    return {.isMaximised = (flags & SDL_WINDOW_MAXIMIZED) != 0,
            .isFullScreen = (flags & SDL_WINDOW_FULLSCREEN) != 0};
}

bool SdlWindow::IsFullScreen() const {
    return State().isFullScreen;
}

void SdlWindow::ToggleFullScreen() {
    SDL_Window* window = _handles->window.get();
    const ManagerState state = State();
    if (!state.hasManager) {
        // Nothing would give the full screen, and SDL would draw as if it had.
        return;
    }
    if (!state.isFullScreen) {
        _isMaximised = state.isMaximised;
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
        return;
    }
    // SDL takes leaving a full screen that it did not make for nothing to do, unless it is told of it first.
    if ((SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) == 0) {
        SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
    SDL_SetWindowFullscreen(window, 0);
    if (_isMaximised) {
        SDL_MaximizeWindow(window);
    }
}

WindowShape SdlWindow::Shape() const {
    const ManagerState state = State();
    if (state.isFullScreen) {
        return {.size = _windowedSize, .isMaximised = _isMaximised, .isFullScreen = true};
    }
    if (state.isMaximised) {
        return {.size = _windowedSize, .isMaximised = true};
    }
    // A close may come before the news of the last change of size has reached the main loop.
    PixelSize points;
    SDL_GetWindowSize(_handles->window.get(), &points.width, &points.height);
    return {.size = points};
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

PixelSize PortraitScreen(PixelSize drawable) {
    if (drawable.width <= 0 || drawable.height <= 0) {
        return drawable;
    }
    const double shape = static_cast<double>(drawable.width) * portraitRatio.height /
                         (static_cast<double>(drawable.height) * portraitRatio.width);
    if (std::abs(shape - 1) <= portraitTolerance) {
        return drawable;
    }
    return ToSize(Letterbox(portraitRatio, drawable).Picture());
}

PixelSize FitPortrait(PixelSize desktop) {
    const int steps = std::max(1, std::min(desktop.width / portraitRatio.width,
                                           (desktop.height - roomForTitleBar) / portraitRatio.height));
    return {steps * portraitRatio.width, steps * portraitRatio.height};
}

PixelSize ShrinkToFit(PixelSize size, PixelSize desktop) {
    const PixelSize room{std::max(1, desktop.width), std::max(1, desktop.height - roomForTitleBar)};
    if (size.width <= room.width && size.height <= room.height) {
        return size;
    }
    // Compares room.width / size.width with room.height / size.height, without rounding.
    if (std::int64_t{room.width} * size.height <= std::int64_t{room.height} * size.width) {
        return {room.width, std::max(1, ScaledDown(room.width, size.height, size.width))};
    }
    return {std::max(1, ScaledDown(room.height, size.width, size.height)), room.height};
}

PixelSize FirstWindowSize(const std::optional<PixelSize>& remembered, PixelSize desktop) {
    const PixelSize fitted = remembered ? ShrinkToFit(*remembered, desktop) : FitPortrait(desktop);
    // A window at least this wide and this tall holds a portrait screen of the smallest readable size,
    // whatever its shape.
    const PixelSize smallest = WithShorterSide(portraitRatio, smallestReadableSide);
    return {std::max(fitted.width, smallest.width), std::max(fitted.height, smallest.height)};
}

PixelSize SmallestReadable(PixelSize screen) {
    return std::min(screen.width, screen.height) <= smallestReadableSide
               ? screen
               : WithShorterSide(screen, smallestReadableSide);
}

std::string SdlClipboard::Text() const {
    const Owned<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlClipboard::SetText(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

} // namespace platform::desktop
