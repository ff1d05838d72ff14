#pragma once

namespace platform {

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The surface that the game draws on. Its OpenGL ES 3 context is current on the game's thread; its
/// framebuffer has 8 bits a colour and an 8-bit stencil, and its contents are undefined after `Present`.
class Window {
public:
    virtual ~Window() = default;

    /// In real pixels. The shape is fixed for the whole run; the size may change between two frames, and the
    /// application is then told with `Application::OnResize`.
    [[nodiscard]] virtual PixelSize Size() const = 0;

    /// The framebuffer to draw the screen into, of `Size()`. It is 0 unless the platform shows the picture in
    /// a way of its own, and it may change from one frame to the next.
    [[nodiscard]] virtual unsigned Framebuffer() const { return 0; }

    /// Shows what was drawn into framebuffer 0.
    virtual void Present() = 0;

    /// On while a text input has the focus. A phone shows its keyboard meanwhile.
    virtual void SetTextInputActive(bool active) = 0;
};

} // namespace platform
