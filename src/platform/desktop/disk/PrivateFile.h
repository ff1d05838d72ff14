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

    [[nodiscard]] bool Write(std::string_view bytes);
    /// Waits until what was written is on the disk.
    [[nodiscard]] bool Sync();

    /// Takes the lock of the file for the life of this object. False when someone else holds it.
    [[nodiscard]] bool TryLock();

private:
    int _descriptor;
};

} // namespace platform::desktop
