/*
 * Declares the desktop's access to files: reads, checks and listings go to the application folder,
 * while writes go to the data or the desktop folder. What Write stores is thus not found by Read
 * unless the folders overlap.
 */
#pragma once

#include "platform/Files.h"

#include <filesystem>

namespace platform::desktop {

class DiskFiles final : public Files {
public:
    struct Folders {
        std::filesystem::path application;
        std::filesystem::path data;
        std::filesystem::path desktop;
    };

    explicit DiskFiles(Folders folders) : _folders(std::move(folders)) {}

    [[nodiscard]] std::optional<std::string> Read(const std::string& path) const override;
    [[nodiscard]] bool Exists(const std::string& path) const override;
    [[nodiscard]] bool IsFolder(const std::string& path) const override;
    [[nodiscard]] std::vector<std::string> List(const std::string& path) const override;
    [[nodiscard]] bool Write(WritableFolder folder, const std::string& path, std::string_view bytes) override;

    // The reference is valid only as long as this object lives.
    [[nodiscard]] const std::filesystem::path& ApplicationFolder() const { return _folders.application; }

private:
    Folders _folders;
};

} // namespace platform::desktop
