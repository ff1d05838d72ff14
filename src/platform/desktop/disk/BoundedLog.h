#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace platform::desktop {

/// A file of lines that never outgrows its bound. When full it becomes "<name>.old", replacing the one
/// before.
class BoundedLog {
public:
    BoundedLog(std::filesystem::path file, std::uintmax_t maxBytes)
        : _file(std::move(file)), _maxBytes(maxBytes) {}

    /// A line that cannot be written, or is itself beyond the bound, is dropped.
    void Append(std::string line);

private:
    std::filesystem::path _file;
    std::uintmax_t _maxBytes;
};

} // namespace platform::desktop
