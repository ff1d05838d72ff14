/*
 * Finds the folders that the game reads from and saves to, using the process's own path, the
 * environment and the user's XDG settings. Nothing is created here. Missing assets or a missing
 * home for the saved data throw StartupError, whereas the settings folder may come back empty and
 * the desktop falls back to a default name.
 */
#include "platform/desktop/disk/KnownFolders.h"

#include "platform/desktop/LinuxSystem.h"
#include "platform/desktop/StartupError.h"

#include <fmt/core.h>

#include <array>
#include <fstream>
#include <string>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

fs::path Home() {
    return EnvironmentVariable("HOME");
}

/// XDG's rule: a variable that holds no absolute path counts as not set.
fs::path XdgFolder(const char* variable, const char* defaultBelowHome) {
    const fs::path folder = EnvironmentVariable(variable);
    // With HOME=/home/user, a relative XDG_DATA_HOME=data is passed over and the result is
    // /home/user/.local/share.
    return folder.is_absolute() ? folder : Home() / defaultBelowHome;
}

} // namespace

fs::path ProgramFolder() {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path();
}

fs::path ApplicationFolder(const fs::path& programFolder, const fs::path& installedData) {
    // The program's own folder comes first and wins. From /usr/bin, an installedData of
    // ../share/game gives /usr/share/game.
    const std::array<fs::path, 2> folders{programFolder, (programFolder / installedData).lexically_normal()};
    for (const fs::path& folder : folders) {
        std::error_code error;
        if (fs::is_directory(folder / "assets", error)) {
            return folder;
        }
    }
    throw StartupError(fmt::format("The game's assets are missing: there is no folder {} nor {}",
                                   (folders[0] / "assets").string(), (folders[1] / "assets").string()));
}

fs::path DefaultDataFolder() {
    const fs::path folder = XdgFolder("XDG_DATA_HOME", ".local/share");
    // Relative only when HOME gave no absolute path either.
    if (!folder.is_absolute()) {
        throw StartupError("There is no home folder to save the game in; name a folder with --data-dir.");
    }
    return folder / "wickerlore";
}

fs::path DefaultSettingsFolder() {
    const fs::path folder = XdgFolder("XDG_CONFIG_HOME", ".config");
    return folder.is_absolute() ? folder / "wickerlore" : fs::path();
}

fs::path UserDesktopFolder() {
    constexpr std::string_view entry = R"(XDG_DESKTOP_DIR="$HOME/)";
    std::ifstream userFolders(XdgFolder("XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(userFolders, line);) {
        if (line.starts_with(entry) && line.ends_with('"')) {
            // For XDG_DESKTOP_DIR="$HOME/Bureau", 30 characters less the 23 of the entry and the
            // closing quote leave Bureau.
            return Home() / line.substr(entry.size(), line.size() - entry.size() - 1);
        }
    }
    return Home() / "Desktop";
}

} // namespace platform::desktop
