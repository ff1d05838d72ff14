/*
 * Checks the size before each write, and renames the file when the new line would not fit.
 */
#include "platform/desktop/disk/BoundedLog.h"

#include "platform/desktop/disk/PrivateFile.h"

namespace platform::desktop {

void BoundedLog::Append(std::string line) {
    line += '\n';
    if (line.size() > _maxBytes) {
        return;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // Without a readable size, as before the first line, there is nothing to rename.
    if (!error && size + line.size() > _maxBytes) {
        std::filesystem::rename(_file, _file.string() + ".old", error);
        if (error) {
            return;
        }
    }
    static_cast<void>(PrivateFile(_file, PrivateFile::Mode::Append).Write(line));
}

} // namespace platform::desktop
