#include "platform/desktop/disk/DataFolder.h"

#include "platform/desktop/StartupError.h"

#include <fmt/core.h>
#include <sys/stat.h>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

constexpr fs::perms privateFolder = fs::perms::owner_all;
constexpr fs::perms privateFile = fs::perms::owner_read | fs::perms::owner_write;

/// Makes the folder if need be and takes from everyone else what they may do with it and its contents, as a
/// backup copied back may have given them. A link is left alone, with what it leads to.
fs::path MadePrivate(fs::path folder) {
    // Every file made from now on, SQLite's own logs included, is its owner's alone.
    umask(S_IRWXG | S_IRWXO);
    std::error_code error;
    fs::create_directories(folder, error);
    fs::permissions(folder, privateFolder, error);
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const fs::file_type type = entry->symlink_status(error).type();
        if (type == fs::file_type::regular) {
            fs::permissions(entry->path(), privateFile, error);
        } else if (type == fs::file_type::directory) {
            fs::permissions(entry->path(), privateFolder, error);
        }
        // A file that stays as it was is no reason to stop with the others.
        error.clear();
    }
    return folder;
}

} // namespace

DataFolder::DataFolder(fs::path path)
    : _path(MadePrivate(std::move(path))), _lock(_path / "lock", PrivateFile::Mode::Append) {
    if (!_lock.IsOpen()) {
        throw StartupError(fmt::format("The data folder {} cannot be written to.", _path.string()));
    }
    if (!_lock.TryLock()) {
        throw StartupError(
            fmt::format("Wickerlore is already running on the data folder {}.", _path.string()));
    }
}

} // namespace platform::desktop
