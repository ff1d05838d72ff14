#pragma once

#include <filesystem>

namespace platform::desktop {

/// The folder of the running program, which holds its assets.
[[nodiscard]] std::filesystem::path ProgramFolder();

/// "wickerlore" under the XDG data folder. Throws `StartupError` for a user without a home.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

[[nodiscard]] std::filesystem::path UserDesktopFolder();

} // namespace platform::desktop
