#include "platform/desktop/disk/DataFolder.h"

#include "platform/desktop/LinuxSystem.h"
#include "platform/desktop/StartupError.h"

#include <dirent.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

/// Makes each folder of the path that is missing, private from the start. True when it made the last; `error`
/// is then 0, and otherwise the cause of the first that could not be made, or 0 where all of them were there.
bool MadeFolders(const fs::path& path, int& error) {
    bool made = false;
    error = 0;
    fs::path partial;
    for (const fs::path& part : path) {
        if (part.empty()) {
            continue; // A name that ends in "/".
        }
        partial /= part;
        made = mkdir(partial.c_str(), S_IRWXU) == 0;
        if (!made && errno != EEXIST && error == 0) {
            error = errno;
        }
    }
    return made;
}

/// The user's runtime folder, open, or -1 where there is none that only they may use.
int OpenRuntimeFolder() {
    const fs::path path = EnvironmentVariable("XDG_RUNTIME_DIR");
    if (!path.is_absolute()) {
        return -1;
    }
    const int folder = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    struct stat status {};
    if (folder >= 0 &&
        (fstat(folder, &status) != 0 || status.st_uid != geteuid() || (status.st_mode & othersAccess) != 0)) {
        close(folder);
        return -1;
    }
    return folder;
}

/// A file in the user's runtime folder that stands for the data folder, named by its device and inode, or -1
/// where there is no runtime folder to hold it.
int OpenRuntimeLock(const struct stat& dataFolder) {
    const int runtime = OpenRuntimeFolder();
    if (runtime < 0) {
        return -1;
    }
    const std::string name = fmt::format("wickerlore-{}-{}.lock", dataFolder.st_dev, dataFolder.st_ino);
    const int lock = openat(runtime, name.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                            S_IRUSR | S_IWUSR);
    close(runtime);
    return lock;
}

/// Whether another holds the lock. A file system without locks is no reason to refuse to run.
bool IsHeldElsewhere(int descriptor) {
    return descriptor >= 0 && flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

/// Whether no one but its owner, and root, can open the folder to hold it.
bool IsOnlyOurs(const struct stat& folder) {
    return folder.st_uid == geteuid() && (folder.st_mode & (S_IRGRP | S_IROTH)) == 0;
}

} // namespace

void KeepNewFilesPrivate() {
    umask(othersAccess);
}

DataFolder::DataFolder(fs::path path, bool isGamesOwn) : _path(std::move(path)) {
    int makeError = 0;
    const bool isNew = MadeFolders(_path, makeError);
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) {
        const int openError = errno;
        if (openError == ENOENT && (makeError == EACCES || makeError == EPERM || makeError == EROFS)) {
            throw StartupError(fmt::format("The data folder {} cannot be written to.", _path.string()));
        }
        throw StartupError(fmt::format("The data folder {} cannot be opened ({}).", _path.string(),
                                       std::strerror(openError)));
    }
    // A second copy is told by a lock that needs no new file in the data folder, so that a folder that takes
    // no writes is held as well: one in the user's runtime folder, which no one else can hold as they can a
    // folder that lets them open it, or else the folder itself. Each copy holds the folder when it can, so
    // that a copy started without a runtime folder keeps the others out too, and where no one else may open
    // the folder, a copy that holds it is ours.
    struct stat folder {};
    fstat(_descriptor, &folder);
    const bool isFolderHeld = IsHeldElsewhere(_descriptor);
    _runtimeLock = OpenRuntimeLock(folder);
    bool isRunning = _runtimeLock >= 0 ? IsHeldElsewhere(_runtimeLock) || (isFolderHeld && IsOnlyOurs(folder))
                                       : isFolderHeld;
    // Earlier versions held a file of their own, which one of them may still do during an upgrade.
    _earlierLock = openat(_descriptor, "lock", O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    isRunning = IsHeldElsewhere(_earlierLock) || isRunning;
    if (isRunning) {
        Close();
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
    Close();
}

void DataFolder::Close() const {
    for (const int descriptor : {_descriptor, _runtimeLock, _earlierLock}) {
        if (descriptor >= 0) {
            close(descriptor);
        }
    }
}

} // namespace platform::desktop
