#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

namespace fs = std::filesystem;

[[nodiscard]] std::string ReadFile(const fs::path& file);

/// Makes the folders it needs. A reader sees either the old file or the whole new one.
void WriteFile(const fs::path& file, std::string_view bytes);

/// Every file below `folder`, sorted, so that no result depends on the file system's order.
[[nodiscard]] std::vector<fs::path> ListFiles(const fs::path& folder);

/// Removes `file`, and the folders below `root` that this leaves empty.
void RemoveFile(const fs::path& root, const fs::path& file);

/// Hexadecimal digest that stands for the content of `bytes`.
[[nodiscard]] std::string Digest(std::string_view bytes);

/// A scratch folder, removed with its content.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    [[nodiscard]] fs::path operator/(const fs::path& name) const { return _path / name; }

private:
    fs::path _path;
};

/// Keeps other processes waiting for as long as it lives.
class FileLock {
public:
    explicit FileLock(const fs::path& file);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int _descriptor = -1;
};

} // namespace baker
