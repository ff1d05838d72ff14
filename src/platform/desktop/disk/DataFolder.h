#pragma once

#include <filesystem>

namespace platform::desktop {

/// Every file that the process makes from now on is its owner's alone, SQLite's own logs among them. Called
/// once, at the start of the program.
void KeepNewFilesPrivate();

/// The folder of one player's data, made if need be and held against a second copy of the game: through a
/// lock in the user's runtime folder where there is one, the folder itself, and the lock file of earlier
/// versions where it is left. Holding it needs no new file in it, so that a folder that takes no writes still
/// plays. Of what is in it, only the
/// game's own files are made private to their owner; the player's files, folders and links keep their modes,
/// and so does the folder itself, unless the game made it or it is the game's own (`isGamesOwn`), the folder
/// that it uses when none is named.
/// Throws `StartupError` when it cannot be made or opened, or is in use.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path, bool isGamesOwn = false);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    void Close() const;

    std::filesystem::path _path;
    /// Open read-only on the folder itself, and locked for as long as this lives where the file system
    /// allows.
    int _descriptor;
    /// The lock in the user's runtime folder that stands for the data folder, or -1 where there is none.
    int _runtimeLock = -1;
    /// The lock file of earlier versions, held as they hold it, or -1 where there is none.
    int _earlierLock = -1;
};

} // namespace platform::desktop
