#include "platform/desktop/disk/DataFolder.h"

#include "platform/desktop/StartupError.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

constexpr mode_t othersAccess = S_IRWXG | S_IRWXO;

bool IsNumber(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

bool IsHex(std::string_view text) {
    return !text.empty() &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

bool RemoveSuffix(std::string_view& name, std::string_view suffix) {
    if (!name.ends_with(suffix)) {
        return false;
    }
    name.remove_suffix(suffix.size());
    return true;
}

bool RemovePrefix(std::string_view& name, std::string_view prefix) {
    if (!name.starts_with(prefix)) {
        return false;
    }
    name.remove_prefix(prefix.size());
    return true;
}

/// The names of the files that the game makes in its data folder: the store, its logs and the copies set
/// aside when it was damaged, the copies of an unreadable save, the usage log and the lock of earlier
/// versions. A copy being written carries ".new" until it is whole.
bool IsTheGamesFile(std::string_view name) {
    RemoveSuffix(name, ".new");
    if (name == "lock" || name == "analytics.jsonl" || name == "analytics.jsonl.old") {
        return true;
    }
    if (RemovePrefix(name, "unreadable-save-")) {
        return RemoveSuffix(name, ".bak") && IsHex(name);
    }
    for (const std::string_view log : {"-wal", "-shm", "-journal"}) {
        if (RemoveSuffix(name, log)) {
            break;
        }
    }
    if (!RemovePrefix(name, "SaveData.") || !RemoveSuffix(name, "sqlite")) {
        return false;
    }
    return name.empty() || (RemovePrefix(name, "damaged-") && RemoveSuffix(name, ".") && IsNumber(name));
}

/// Takes from everyone else what they may do with the entry, as a backup copied back may have let them. The
/// owner's own rights stay as they are, and a link is never followed.
void TakeOthersAccess(int folder, const char* name, mode_t type) {
    struct stat status {};
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || (status.st_mode & S_IFMT) != type ||
        (status.st_mode & othersAccess) == 0) {
        return;
    }
    // A file that stays as it was is no reason to stop: the game uses it as it is.
    static_cast<void>(fchmodat(folder, name, status.st_mode & 07777 & ~othersAccess, AT_SYMLINK_NOFOLLOW));
}

/// Makes each folder of the path that is missing, private from the start. True when it made the last.
bool MadeFolders(const fs::path& path) {
    bool made = false;
    fs::path partial;
    for (const fs::path& part : path) {
        if (part.empty()) {
            continue; // A name that ends in "/".
        }
        partial /= part;
        made = mkdir(partial.c_str(), S_IRWXU) == 0;
    }
    return made;
}

} // namespace

void KeepNewFilesPrivate() {
    umask(othersAccess);
}

DataFolder::DataFolder(fs::path path, bool isGamesOwn) : _path(std::move(path)) {
    const bool isNew = MadeFolders(_path);
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        throw StartupError(fmt::format("The data folder {} cannot be written to.", _path.string()));
    }
    // The lock goes with the folder itself, so a folder that takes no new file is held as well. A file
    // system without locks is no reason to refuse to run.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(_descriptor);
        throw StartupError(
            fmt::format("Wickerlore is already running on the data folder {}.", _path.string()));
    }
    if (isGamesOwn && !isNew) {
        TakeOthersAccess(AT_FDCWD, _path.c_str(), S_IFDIR);
    }
    std::error_code error;
    for (fs::directory_iterator entry(_path, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (IsTheGamesFile(name)) {
            TakeOthersAccess(_descriptor, name.c_str(), S_IFREG);
        }
    }
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

} // namespace platform::desktop
