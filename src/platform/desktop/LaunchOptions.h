#pragma once

#include "platform/Window.h"

#include <filesystem>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace platform::desktop {

/// The sides, in pixels, of a screen that the game can be given.
inline constexpr int smallestScreenSide = 160;
inline constexpr int largestScreenSide = 8192;

/// The command line, which stands in for what a phone and its build would decide.
struct LaunchOptions {
    /// None: a 9:16 window, as large as fits the desktop.
    std::optional<PixelSize> size;
    /// Empty: "wickerlore" under the XDG data folder.
    std::filesystem::path dataFolder;
    /// "HOST" or "HOST:PORT". None: the build's setting.
    std::optional<std::string> accountHost;
    /// Empty: the system's certificates.
    std::filesystem::path caFile;
};

/// Declares the options and `--version` on `parser`, to be read into `options`.
void DeclareLaunchOptions(CLI::App& parser, LaunchOptions& options);

/// Reads the command line. Gives the exit code when the program should end here: after `--help` or
/// `--version`, or after one line about a bad option.
[[nodiscard]] std::optional<int> ParseCommandLine(CLI::App& parser, int argc, const char* const* argv);

} // namespace platform::desktop
