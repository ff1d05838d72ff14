#pragma once

#include <filesystem>

namespace platform::headless {

/// While it lives, the system refuses to change a frozen file, or to make, rename or remove anything in a
/// frozen folder, to its owner and to root alike; the files in such a folder can still be changed. Needs the
/// right to set a file's immutable flag.
class Frozen {
public:
    explicit Frozen(std::filesystem::path path);
    ~Frozen();
    Frozen(const Frozen&) = delete;
    Frozen& operator=(const Frozen&) = delete;

    /// False when the system would not freeze it: the test then has nothing to show.
    [[nodiscard]] bool IsFrozen() const { return _isFrozen; }

private:
    std::filesystem::path _path;
    bool _isFrozen;
};

} // namespace platform::headless
