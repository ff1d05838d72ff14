#pragma once

#include <filesystem>

namespace platform::desktop {

/// The folder of the running program.
[[nodiscard]] std::filesystem::path ProgramFolder();

/// The folder that holds the game's "assets": the program's own, as in a build, or else `installedData` from
/// it, where an install puts them. Throws `StartupError` when neither holds them.
[[nodiscard]] std::filesystem::path ApplicationFolder(const std::filesystem::path& programFolder,
                                                      const std::filesystem::path& installedData);

/// "wickerlore" under the XDG data folder. Throws `StartupError` for a user without a home.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

/// "wickerlore" under the XDG config folder, for what the player set up that is not part of the game. Empty
/// for a user without a home.
[[nodiscard]] std::filesystem::path DefaultSettingsFolder();

[[nodiscard]] std::filesystem::path UserDesktopFolder();

} // namespace platform::desktop
