#include "platform/desktop/disk/DataFolder.h"

#include "platform/desktop/StartupError.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string>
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

/// Takes from everyone else what they may do with the file, as a backup copied back may have let them. The
/// owner's own rights stay as they are, and a link is never followed. The mode is changed through the file
/// that was opened and looked at, so that nothing put in its place in the meantime is changed instead.
void TakeOthersAccess(int folder, const char* name) {
    struct stat status {};
    // Only a file that looks like one is opened: opening a device or a pipe may do more than open it.
    if (fstatat(folder, name, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(status.st_mode) ||
        (status.st_mode & othersAccess) == 0) {
        return;
    }
    constexpr int flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int file = openat(folder, name, O_RDONLY | flags);
    if (file < 0 && errno == EACCES) {
        file = openat(folder, name, O_WRONLY | flags); // The owner may only write to it.
    }
    if (file < 0) {
        return;
    }
    // A file that stays as it was is no reason to stop: the game uses it as it is.
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
        static_cast<void>(fchmod(file, status.st_mode & 07777 & ~othersAccess));
    }
    close(file);
}

/// The same for the open folder, unless the path leads to it through a link.
void TakeOthersAccessToFolder(int folder, const fs::path& path) {
    struct stat named {};
    struct stat opened {};
    if (lstat(path.c_str(), &named) != 0 || fstat(folder, &opened) != 0 || !S_ISDIR(named.st_mode) ||
        named.st_dev != opened.st_dev || named.st_ino != opened.st_ino ||
        (opened.st_mode & othersAccess) == 0) {
        return;
    }
    static_cast<void>(fchmod(folder, opened.st_mode & 07777 & ~othersAccess));
}

/// Calls `visit` with the name of each entry of the open folder.
template <typename Visit>
void ForEachEntry(int folder, Visit visit) {
    const int listed = dup(folder);
    if (listed < 0) {
        return;
    }
    DIR* const entries = fdopendir(listed);
    if (entries == nullptr) {
        close(listed);
        return;
    }
    rewinddir(entries);
    while (const dirent* entry = readdir(entries)) {
        visit(std::string_view(entry->d_name));
    }
    closedir(entries);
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
        TakeOthersAccessToFolder(_descriptor, _path);
    }
    ForEachEntry(_descriptor, [&](std::string_view name) {
        if (IsTheGamesFile(name)) {
            TakeOthersAccess(_descriptor, std::string(name).c_str());
        }
    });
}

DataFolder::~DataFolder() {
    close(_descriptor);
}

} // namespace platform::desktop
