#pragma once

#include "support/platform/Frozen.h"

#include <gtest/gtest.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

namespace platform::headless {

/// Gives the process mounts of its own, which no other process sees and which end with it. A user without
/// rights first enters a user namespace of their own, where they stay themselves. Must be called before the
/// process starts a second thread; a failure when the system does not allow it, naming what it refused.
[[nodiscard]] testing::AssertionResult EnterOwnMounts();

/// While it lives, the folder is a read-only mount of itself, as on a disk that takes no writes: the system
/// refuses every change below it, to its owner and to root alike. Needs `EnterOwnMounts`.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(std::filesystem::path folder);
    ~ReadOnlyMount();
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

    [[nodiscard]] bool IsMounted() const { return _isMounted; }
    /// How the system words its refusal.
    [[nodiscard]] static std::string Cause();

private:
    std::filesystem::path _folder;
    bool _isMounted;
};

/// While it lives, the system refuses to change the file, or to make, rename or remove anything in the
/// folder, to its owner: by its mode for a user without rights, by its immutable flag for root, whom modes do
/// not stop.
class Unwritable {
public:
    explicit Unwritable(std::filesystem::path path);
    ~Unwritable();
    Unwritable(const Unwritable&) = delete;
    Unwritable& operator=(const Unwritable&) = delete;

    [[nodiscard]] bool IsUnwritable() const { return _isUnwritable; }
    /// How the system words its refusal.
    [[nodiscard]] std::string Cause() const;

private:
    std::filesystem::path _path;
    /// The mode to give back, when it was the mode that was changed.
    std::optional<mode_t> _mode;
    std::optional<Frozen> _frozen;
    bool _isUnwritable = false;
};

} // namespace platform::headless
