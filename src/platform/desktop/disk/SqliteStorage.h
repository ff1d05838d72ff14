#pragma once

#include "platform/Storage.h"

#include <filesystem>

namespace platform::desktop {

/// Keeps each store in "<name>.sqlite", readable by its owner only. A file that cannot be read is renamed to
/// "<name>.damaged-<n>.sqlite", and nothing is written until that has succeeded.
class SqliteStorage final : public Storage {
public:
    explicit SqliteStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

    [[nodiscard]] std::unique_ptr<KeyValueStore> Open(const std::string& name) override;

private:
    std::filesystem::path _folder;
};

} // namespace platform::desktop
