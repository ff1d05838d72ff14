#pragma once

#include "platform/System.h"
#include "platform/Window.h"
#include "platform/desktop/window/Letterbox.h"
#include "platform/desktop/window/ManagerState.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
struct Bitmap;
}

namespace platform::desktop {

/// What is kept of a window from one run to the next.
struct WindowShape {
    /// In the desktop's units: the size that the window has when it is neither maximised nor in a full
    /// screen, and is given back when it leaves them.
    PixelSize size;
    /// As the window manager has it. In a full screen: whether the window was maximised before.
    bool isMaximised = false;
    bool isFullScreen = false;

    bool operator==(const WindowShape&) const = default;
};

struct WindowOptions {
    std::string title;
    /// Exactly this. None: `remembered`, or else 9:16, as large as fits the desktop.
    std::optional<PixelSize> size;
    /// How the window was when the game last closed. Its size shrinks to fit a desktop that has become
    /// smaller. Without `size`, the window is never smaller than the smallest readable one.
    std::optional<WindowShape> remembered;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
};

/// A display is named to this process, so that a message to the player can be shown on it.
[[nodiscard]] bool HasDisplay();

/// The one window and its OpenGL ES 3 context, on the display that it opens and closes. Throws `StartupError`
/// when any of them cannot be had. It is made hidden: `Show` puts it on the desktop, maximised or in a full
/// screen if it was remembered so.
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

    /// The window manager gave the whole display, at the game's asking or by its own switch. A window that is
    /// only as large as the display is not in a full screen.
    [[nodiscard]] bool IsFullScreen() const;
    /// Asks the window manager for a full screen, or to give back the window as it was before: maximised if
    /// it was. Without a window manager nothing changes.
    void ToggleFullScreen();
    /// As it is now. Read it while the window is still shown: a hidden window has no state.
    [[nodiscard]] WindowShape Shape() const;

    /// Destroys the context, with everything in it, and makes a new one current.
    void RecreateContext();

private:
    struct Handles;

    void ShowScreen() const;
    [[nodiscard]] ManagerState State() const;

    std::unique_ptr<Handles> _handles;
    bool _isOffscreen;
    PixelSize _size;
    /// The screen as it was made at start, whose shape it keeps.
    PixelSize _shape;
    /// The size to give back, last seen when the window was neither maximised nor in a full screen.
    PixelSize _windowedSize;
    /// Last seen out of a full screen, so that leaving one can maximise the window again.
    bool _isMaximised = false;
    bool _startsMaximised = false;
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

/// The first window's size: `remembered` shrunk to fit `desktop`, or else the largest 9:16 one that fits, and
/// never so small that the portrait screen inside is below the smallest readable size, even on a desktop too
/// small for that and a title bar.
[[nodiscard]] PixelSize FirstWindowSize(const std::optional<PixelSize>& remembered, PixelSize desktop);

/// The smallest picture of `screen` whose text is still readable, in the screen's shape.
[[nodiscard]] PixelSize SmallestReadable(PixelSize screen);

/// Needs an open window.
class SdlClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Text() const override;
    void SetText(const std::string& text) override;
};

} // namespace platform::desktop
