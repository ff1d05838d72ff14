/*
 * Makes a folder with a unique name under the system's temporary folder and deletes it with its
 * contents on destruction.
 */
#include "support/platform/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <string>

namespace platform::headless {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wickerlore-XXXXXX").string();
    // Writes the unique name over the six X's in place, so the string must be writable.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::system_error(errno, std::generic_category(), "No temporary folder can be made");
    }
    _path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

} // namespace platform::headless
