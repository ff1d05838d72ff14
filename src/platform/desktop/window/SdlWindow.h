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

struct WindowOptions {
    std::string title;
    /// None: 9:16, as large as fits the desktop.
    std::optional<PixelSize> size;
    /// Draws into memory, and needs no display.
    bool offscreen = false;
};

/// The one window and its OpenGL ES 3 context. Throws `StartupError` when either cannot be had.
///
/// The game's screen keeps the size that the window had at start. When the desktop gives the window another,
/// the screen is drawn off the window and shown through a `Letterbox`.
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

    void SetIcon(const Bitmap& icon);
    void Hide();

    /// Destroys the context, with everything in it, and makes a new one current.
    void RecreateContext();

private:
    struct Handles;

    void ShowScreen() const;

    std::unique_ptr<Handles> _handles;
    bool _isOffscreen;
    PixelSize _size;
    double _pixelDensity = 1;
    Letterbox _view{{}, {}};
};

/// The largest 9:16 size that leaves room for a title bar inside `desktop`.
[[nodiscard]] PixelSize FitPortrait(PixelSize desktop);

/// Needs an open window.
class SdlClipboard final : public Clipboard {
public:
    [[nodiscard]] std::string Text() const override;
    void SetText(const std::string& text) override;
};

} // namespace platform::desktop
