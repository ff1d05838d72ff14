/*
 * Wraps a POSIX descriptor that the constructor opens and the destructor closes; a failed open is
 * kept as an errno for the caller instead of being thrown.
 */
#include "platform/desktop/disk/PrivateFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace platform::desktop {

PrivateFile::PrivateFile(const std::filesystem::path& path, Mode mode)
    : _descriptor(open(path.c_str(),
                       O_WRONLY | O_CREAT | O_CLOEXEC | (mode == Mode::Append ? O_APPEND : O_TRUNC),
                       S_IRUSR | S_IWUSR)),
      _openError(_descriptor < 0 ? errno : 0) {}

PrivateFile::~PrivateFile() {
    if (IsOpen()) {
        close(_descriptor);
    }
}

bool PrivateFile::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // A write that takes nothing sets no error of its own.
        errno = 0;
        const ssize_t written = write(_descriptor, bytes.data(), bytes.size());
        if (written > 0) {
            // The system may take fewer bytes than offered, say 4 of 10; the next round offers the
            // other 6.
            bytes.remove_prefix(static_cast<std::size_t>(written));
        } else if (errno != EINTR) {
            return false;
        }
    }
    // Without bytes the loop never touches the descriptor, so a failed open shows only here.
    return IsOpen();
}

bool PrivateFile::Sync() {
    return fsync(_descriptor) == 0;
}

} // namespace platform::desktop
