#pragma once

#include "platform/Storage.h"

#include <filesystem>

namespace platform::desktop {

/// Keeps each store in "<name>.sqlite", readable by its owner only. A damaged file is renamed to
/// "<name>.damaged-<n>.sqlite", and nothing is written until that has succeeded. A sound file that the device
/// will not let us write is still read if it can be, and written once the device allows it; one that cannot
/// be read is left as it is.
class SqliteStorage final : public Storage {
public:
    explicit SqliteStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

    [[nodiscard]] std::unique_ptr<KeyValueStore> Open(const std::string& name) override;

private:
    std::filesystem::path _folder;
};

} // namespace platform::desktop
