/*
 * Makes folders and files refuse writes in two ways, so that tests can meet the real errors.
 * EnterOwnMounts moves the process into a mount namespace of its own, where ReadOnlyMount can lay
 * a read-only mount of a folder over itself. Unwritable takes away the write permissions, or for
 * root sets the immutable flag through Frozen. Each object undoes its change on destruction, and
 * each Cause gives the system's text for the error to expect.
 */
#include "support/platform/Unwritable.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <linux/capability.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace platform::headless {
namespace {

bool WriteTo(const char* file, std::string_view text) {
    const int descriptor = open(file, O_WRONLY | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    // A short write counts as a failure and is not continued, as the kernel takes an ID map in a
    // single write only.
    const bool written = write(descriptor, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(descriptor);
    return written;
}

/// The flags of the mount that holds the path, which a user namespace may not drop from a mount of it.
unsigned long LockedFlagsOf(const std::filesystem::path& path) {
    // If the mount cannot be queried no flags are added, and the remount is left to succeed or
    // fail without them.
    struct statvfs status {};
    if (statvfs(path.c_str(), &status) != 0) {
        return 0;
    }
    unsigned long flags = 0;
    for (const auto& [held, asked] :
         {std::pair{ST_NOSUID, MS_NOSUID}, std::pair{ST_NODEV, MS_NODEV}, std::pair{ST_NOEXEC, MS_NOEXEC},
          std::pair{ST_NOATIME, MS_NOATIME}, std::pair{ST_NODIRATIME, MS_NODIRATIME},
          std::pair{ST_RELATIME, MS_RELATIME}}) {
        if ((status.f_flag & held) != 0) {
            flags |= asked;
        }
    }
    return flags;
}

/// Keeps of the rights that a user namespace gives only the right to mount, so that the user's own files
/// refuse them as they would outside it.
bool KeepOnlyTheRightToMount() {
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    // Version 3 of the call takes two blocks of 32 rights each. CAP_SYS_ADMIN is number 21 and so
    // sits in the first; the zeros drop the others.
    std::array<__user_cap_data_struct, 2> rights{};
    rights[0].effective = rights[0].permitted = 1U << CAP_SYS_ADMIN;
    return syscall(SYS_capset, &header, rights.data()) == 0;
}

} // namespace

testing::AssertionResult EnterOwnMounts() {
    // Runs once per process; later calls return the first result, even if that was a failure.
    static const testing::AssertionResult entered = []() -> testing::AssertionResult {
        const auto refused = [](std::string_view what) {
            return testing::AssertionFailure()
                   << "The system refused " << what << ": " << std::strerror(errno);
        };
        // Read before unshare, because in a new user namespace without a map both would show as
        // the overflow ID.
        const uid_t user = geteuid();
        const gid_t group = getegid();
        // Root may already mount, so it needs only the mount namespace and keeps its rights.
        if (user != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) {
                return refused(
                    "a user namespace with mounts of its own (unshare), as where unprivileged user "
                    "namespaces are restricted");
            }
            // The order counts: without privileges the kernel accepts a gid_map only after
            // setgroups is denied. User 1000 writes "1000 1000 1", which maps that one ID to
            // itself, so files keep their owner.
            if (!WriteTo("/proc/self/setgroups", "deny") ||
                !WriteTo("/proc/self/uid_map", fmt::format("{} {} 1", user, user)) ||
                !WriteTo("/proc/self/gid_map", fmt::format("{} {} 1", group, group))) {
                return refused("to map the user to itself in its user namespace (/proc/self/uid_map)");
            }
            if (!KeepOnlyTheRightToMount()) {
                return refused("to keep the right to mount in the user namespace (capset)");
            }
        } else if (unshare(CLONE_NEWNS) != 0) {
            return refused("mounts of the process's own (unshare)");
        }
        // Nothing mounted here may reach the mounts of other processes.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return refused("to keep the process's mounts from others (mount)");
        }
        return testing::AssertionSuccess();
    }();
    return entered;
}

ReadOnlyMount::ReadOnlyMount(std::filesystem::path folder)
    : _folder(std::move(folder)),
      _isMounted(mount(_folder.c_str(), _folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
    // Linux ignores the read-only flag while making a bind mount, so a second call has to set it.
    // That call must repeat the locked flags, or a user namespace is refused.
    if (_isMounted && mount(nullptr, _folder.c_str(), nullptr,
                            MS_BIND | MS_REMOUNT | MS_RDONLY | LockedFlagsOf(_folder), nullptr) != 0) {
        // Takes the writable bind mount away again, so that _isMounted is false only when nothing
        // is left mounted. MNT_DETACH works even while files in it are open.
        umount2(_folder.c_str(), MNT_DETACH);
        _isMounted = false;
    }
}

ReadOnlyMount::~ReadOnlyMount() {
    if (_isMounted) {
        umount2(_folder.c_str(), MNT_DETACH);
    }
}

std::string ReadOnlyMount::Cause() {
    return std::strerror(EROFS);
}

Unwritable::Unwritable(std::filesystem::path path) : _path(std::move(path)) {
    // Root passes over permission bits, so it needs the immutable flag. _mode then stays empty,
    // which tells the destructor and Cause which way was taken.
    if (geteuid() == 0) {
        _isUnwritable = _frozen.emplace(_path).IsFrozen();
        return;
    }
    struct stat status {};
    // Drops the write bits for owner, group and others and keeps the rest: 0644 becomes 0444.
    if (stat(_path.c_str(), &status) == 0 &&
        chmod(_path.c_str(), status.st_mode & 07777 & ~(S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        // The mode from before the change, which the destructor puts back.
        _mode = status.st_mode & 07777;
        _isUnwritable = true;
    }
}

Unwritable::~Unwritable() {
    if (_mode) {
        chmod(_path.c_str(), *_mode);
    }
}

std::string Unwritable::Cause() const {
    // Missing permission bits give EACCES, an immutable file EPERM.
    return std::strerror(_mode ? EACCES : EPERM);
}

} // namespace platform::headless
