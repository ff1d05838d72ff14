/*
 * Sets the immutable flag of a file or folder on construction and clears it on destruction,
 * through the ioctls for inode flags.
 */
#include "support/platform/Frozen.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace platform::headless {
namespace {

bool SetImmutable(const std::filesystem::path& path, bool immutable) {
    // Without O_NONBLOCK, opening a named pipe for reading would wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return false;
    }
    int flags = 0;
    bool done = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
    if (done) {
        // Changes one bit of the flags just read, so the others are written back as they were.
        flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
    }
    close(descriptor);
    return done;
}

} // namespace

Frozen::Frozen(std::filesystem::path path) : _path(std::move(path)), _isFrozen(SetImmutable(_path, true)) {}

Frozen::~Frozen() {
    if (_isFrozen) {
        SetImmutable(_path, false);
    }
}

} // namespace platform::headless
