/*
 * Looks up files in the application folder and writes into the data or the desktop folder, with
 * every path given relative to its folder. Below turns such a path into a full one, or into an
 * empty one if it is refused. The readers let an empty path fail in the file system, so a refused
 * path looks like a missing file. Write goes through a draft and a rename, and answers false on
 * failure.
 */
#include "platform/desktop/disk/DiskFiles.h"

#include "platform/desktop/disk/PrivateFile.h"

#include <algorithm>
#include <fstream>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

/// Empty, and so the name of nothing, when `path` would leave the folder.
fs::path Below(const fs::path& folder, const std::string& path) {
    const fs::path relative = path;
    // The test is on the text alone: "a/../b" is refused although it would stay inside, and an
    // embedded null would cut the name short at the system call.
    const bool leaves = relative.is_absolute() || path.find('\0') != std::string::npos ||
                        std::find(relative.begin(), relative.end(), "..") != relative.end();
    return leaves ? fs::path() : folder / relative;
}

} // namespace

std::optional<std::string> DiskFiles::Read(const std::string& path) const {
    const fs::path file = Below(_folders.application, path);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) {
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return std::nullopt;
    }
    return bytes;
}

bool DiskFiles::Exists(const std::string& path) const {
    std::error_code error;
    return fs::exists(Below(_folders.application, path), error);
}

bool DiskFiles::IsFolder(const std::string& path) const {
    std::error_code error;
    return fs::is_directory(Below(_folders.application, path), error);
}

std::vector<std::string> DiskFiles::List(const std::string& path) const {
    if (!IsFolder(path)) {
        return Exists(path) ? std::vector{path} : std::vector<std::string>();
    }
    std::vector<std::string> paths;
    std::error_code error;
    fs::recursive_directory_iterator entry(Below(_folders.application, path),
                                           fs::directory_options::follow_directory_symlink, error);
    for (; entry != fs::end(entry); entry.increment(error)) {
        if (entry->is_regular_file(error)) {
            // Made relative again, so that an entry can be passed back to Read.
            paths.push_back(entry->path().lexically_relative(_folders.application).generic_string());
        }
    }
    std::ranges::sort(paths);
    return paths;
}

bool DiskFiles::Write(WritableFolder folder, const std::string& path, std::string_view bytes) {
    const fs::path file = Below(folder == WritableFolder::Data ? _folders.data : _folders.desktop, path);
    // Empty for a refused path, and without a file name for one like "saves/".
    if (!file.has_filename()) {
        return false;
    }
    std::error_code error;
    fs::create_directories(file.parent_path(), error);

    // An earlier file of the name stays whole until the new one is.
    const fs::path draft = file.string() + ".new";
    PrivateFile output(draft, PrivateFile::Mode::Replace);
    // Synced before the rename, or a crash could leave the name on a file whose bytes never
    // reached the disk.
    if (output.Write(bytes) && output.Sync()) {
        fs::rename(draft, file, error);
        if (!error) {
            return true;
        }
    }
    fs::remove(draft, error);
    return false;
}

} // namespace platform::desktop
