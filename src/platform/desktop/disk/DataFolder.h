#pragma once

#include "platform/desktop/disk/PrivateFile.h"

namespace platform::desktop {

/// The folder of one player's data, made if need be and held against a second copy of the game. It and all it
/// holds are made private to their owner, and so is every file that the process makes afterwards.
/// Throws `StartupError` when it cannot be written to or is in use.
class DataFolder {
public:
    explicit DataFolder(std::filesystem::path path);

    [[nodiscard]] const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    PrivateFile _lock;
};

} // namespace platform::desktop
