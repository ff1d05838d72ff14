#pragma once

#include "platform/desktop/window/SdlWindow.h"

namespace platform::headless {

/// The desktop's window on the driver that needs no display.
class OffscreenWindow final : public Window {
public:
    explicit OffscreenWindow(PixelSize size);

    [[nodiscard]] PixelSize Size() const override { return real.Size(); }
    void Present() override;
    void SetTextInputActive(bool /*active*/) override {}

    desktop::SdlWindow real;
    int presentCount = 0;
};

} // namespace platform::headless
