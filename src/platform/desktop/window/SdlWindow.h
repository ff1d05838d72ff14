#pragma once

#include "platform/System.h"
#include "platform/Window.h"
#include "platform/desktop/window/Letterbox.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
struct Bitmap;
}

namespace platform::desktop {

/// What is kept of a window from one run to the next.
struct WindowShape {
    /// In the desktop's units, and as the window was when it last had a frame: a full screen keeps the size
    /// to return to.
    PixelSize size;
    bool isFullScreen = false;

    bool operator==(const WindowShape&) const = default;
};

struct WindowOptions {
    std::string title;
    /// Exactly this. None: `remembered`, or else 9:16, as large as fits the desktop.
    std::optional<PixelSize> size;
    /// How the window was when the game last closed. Its size shrinks to fit a desktop that has become
    /// smaller.
    std::optional<WindowShape> remembered;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
};

/// The window system, open for as long as this lives. The game opens it before it makes anything else, so
/// that a start without a display leaves nothing behind. Throws `StartupError` when there is none.
class DisplayConnection {
public:
    explicit DisplayConnection(bool offscreen = false);
    ~DisplayConnection();
    DisplayConnection(const DisplayConnection&) = delete;
    DisplayConnection& operator=(const DisplayConnection&) = delete;
};

/// A display is named to this process, so that a message to the player can be shown on it.
[[nodiscard]] bool HasDisplay();

/// The one window and its OpenGL ES 3 context. Throws `StartupError` when either cannot be had. It is made
/// hidden: `Show` puts it on the desktop, in a full screen if it was remembered so.
///
/// The game's screen is portrait: the window's inside at start when that is 9:16 or close to it, or else the
/// largest 9:16 part of it (offscreen, the whole inside). It keeps that shape for the whole run. The player
/// may give the window any other size down to a readable one, or the whole display; the screen is then drawn
/// off the window and shown through a `Letterbox`, scaled while the size is still changing, and at the
/// window's own pixels once `FitScreen` has made it as large as the window allows.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(const WindowOptions& options);
    ~SdlWindow() override;

    [[nodiscard]] PixelSize Size() const override { return _size; }
    [[nodiscard]] unsigned Framebuffer() const override;
    void Present() override;
    void SetTextInputActive(bool active) override;

    /// Drawable pixels for each unit of a mouse position; above 1 on a high-density display.
    [[nodiscard]] double PixelDensity() const { return _pixelDensity; }
    /// Where the screen is shown in the window as it is now.
    [[nodiscard]] const Letterbox& View() const { return _view; }
    /// Takes the window's present size. What was drawn before is gone: the screen must be drawn again.
    void FollowSize();
    /// Gives the screen the largest size of its shape that the window holds. Tells whether `Size` changed.
    bool FitScreen();

    void SetIcon(const Bitmap& icon);
    void Show();
    void Hide();

    /// Covers the whole display, by the game's own switch or by the window manager's.
    [[nodiscard]] bool IsFullScreen() const;
    void ToggleFullScreen();
    [[nodiscard]] WindowShape Shape() const;

    /// Destroys the context, with everything in it, and makes a new one current.
    void RecreateContext();

private:
    struct Handles;

    void ShowScreen() const;

    std::unique_ptr<Handles> _handles;
    bool _isOffscreen;
    PixelSize _size;
    /// The screen as it was made at start, whose shape it keeps.
    PixelSize _shape;
    PixelSize _windowedSize;
    bool _startsFullScreen = false;
    double _pixelDensity = 1;
    Letterbox _view{{}, {}};
};

/// The game's screen in a window whose inside is `drawable` at start.
[[nodiscard]] PixelSize PortraitScreen(PixelSize drawable);

/// The largest 9:16 size that leaves room for a title bar inside `desktop`.
[[nodiscard]] PixelSize FitPortrait(PixelSize desktop);

/// `size`, or as much smaller in the same shape as leaves room for a title bar inside `desktop`.
[[nodiscard]] PixelSize ShrinkToFit(PixelSize size, PixelSize desktop);

/// The smallest picture of `screen` whose text is still readable, in the screen's shape.
[[nodiscard]] PixelSize SmallestReadable(PixelSize screen);

/// Needs an open window.
class SdlClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Text() const override;
    void SetText(const std::string& text) override;
};

} // namespace platform::desktop
