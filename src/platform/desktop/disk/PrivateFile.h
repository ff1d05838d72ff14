#pragma once

#include <filesystem>
#include <string_view>

namespace platform::desktop {

/// A file open for writing. If it has to be made, only its owner may read it.
class PrivateFile {
public:
    enum class Mode { Append, Replace };

    PrivateFile(const std::filesystem::path& path, Mode mode);
    ~PrivateFile();
    PrivateFile(const PrivateFile&) = delete;
    PrivateFile& operator=(const PrivateFile&) = delete;

    [[nodiscard]] bool IsOpen() const { return _descriptor >= 0; }
    /// Why it could not be opened, in `errno`'s terms; 0 when it is open.
    [[nodiscard]] int OpenError() const { return _openError; }

    [[nodiscard]] bool Write(std::string_view bytes);
    /// Waits until what was written is on the disk.
    [[nodiscard]] bool Sync();

private:
    int _descriptor;
    int _openError = 0;
};

} // namespace platform::desktop
