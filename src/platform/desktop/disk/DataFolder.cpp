#include "platform/desktop/disk/DataFolder.h"

#include "platform/desktop/StartupError.h"

#include <fmt/core.h>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

fs::path MadeIfMissing(fs::path folder) {
    std::error_code error;
    if (fs::create_directories(folder, error)) {
        fs::permissions(folder, fs::perms::owner_all, error);
    }
    return folder;
}

} // namespace

DataFolder::DataFolder(fs::path path)
    : _path(MadeIfMissing(std::move(path))), _lock(_path / "lock", PrivateFile::Mode::Append) {
    if (!_lock.IsOpen()) {
        throw StartupError(fmt::format("The data folder {} cannot be written to.", _path.string()));
    }
    if (!_lock.TryLock()) {
        throw StartupError(
            fmt::format("Wickerlore is already running on the data folder {}.", _path.string()));
    }
}

} // namespace platform::desktop
