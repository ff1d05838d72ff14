#pragma once

#include "platform/desktop/window/SdlWindow.h"

#include <filesystem>
#include <optional>

namespace platform {
class DebugOutput;
}

namespace platform::desktop {

/// The window's shape from one run to the next, in "window.json" of the player's settings folder. It is no
/// part of the saved game: it belongs to this desktop, not to the player's progress.
class RememberedWindow {
public:
    /// An empty `folder` remembers nothing. `log` hears of a file that cannot be read or written.
    RememberedWindow(std::filesystem::path folder, DebugOutput& log);

    /// None when nothing is remembered, and when the file is broken or not one of ours, which `log` is told
    /// in one line.
    [[nodiscard]] std::optional<WindowShape> Recall() const;
    void Keep(const WindowShape& shape) const;

private:
    [[nodiscard]] std::filesystem::path File() const;

    std::filesystem::path _folder;
    DebugOutput& _log;
};

} // namespace platform::desktop
