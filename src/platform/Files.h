#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class WritableFolder {
    /// The game's private folder, which also holds the store.
    Data,
    /// The user's desktop, for the debug tools.
    Desktop,
};

/// Paths are relative and use "/": "assets/sounds/pop-up.mp3". One that would leave its folder names nothing.
/// The reading operations look in the application folder, and may be called from any thread.
class Files {
public:
    virtual ~Files() = default;

    [[nodiscard]] virtual std::optional<std::string> Read(const std::string& path) const = 0;
    [[nodiscard]] virtual bool Exists(const std::string& path) const = 0;
    [[nodiscard]] virtual bool IsFolder(const std::string& path) const = 0;

    /// The path of every file below a folder, at any depth, sorted. A file lists itself.
    [[nodiscard]] virtual std::vector<std::string> List(const std::string& path) const = 0;

    /// Writes or replaces a whole file, making its folders as needed. False when it could not be written.
    [[nodiscard]] virtual bool Write(WritableFolder folder, const std::string& path,
                                     std::string_view bytes) = 0;
};

} // namespace platform
