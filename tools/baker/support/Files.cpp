/*
 * Reads, writes, lists, hashes and locks files, with failures thrown as exceptions. WriteFile and
 * ListFiles share a convention: a draft's name starts with a dot and the listing skips such names,
 * so unfinished output is not picked up. Scratch folders and locks last as long as the objects
 * that hold them.
 */
#include "baker/support/Files.h"

#include "baker/support/Problems.h"

#include <fcntl.h>
#include <md5.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

namespace baker {

std::string ReadFile(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Fail("cannot read {}", file.string());
    }
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

void WriteFile(const fs::path& file, std::string_view bytes) {
    fs::create_directories(file.parent_path());
    // The draft sits beside its target because a rename replaces a file in one step only within a
    // file system. The thread's id keeps concurrent writers apart.
    const fs::path draft = file.parent_path() / fmt::format(".{}.draft", gettid());
    std::ofstream stream(draft, std::ios::binary);
    stream << bytes;
    // Closing flushes the buffer, so the check below also catches late errors such as a full disk.
    stream.close();
    if (!stream) {
        fs::remove(draft);
        Fail("cannot write {}", file.string());
    }
    fs::rename(draft, file);
}

std::vector<fs::path> ListFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) {
        return files;
    }
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

void RemoveFile(const fs::path& root, const fs::path& file) {
    std::error_code notEmpty;
    // `file` is relative to `root`: "a/b.txt" tries a/b.txt, then a, and ends at the empty path
    // before reaching `root`. A folder that still holds something sets the error and stops the
    // climb.
    for (fs::path rest = file; !rest.empty() && !notEmpty; rest = rest.parent_path()) {
        fs::remove(root / rest, notEmpty);
    }
}

std::string Digest(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> text{};
    return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), text.data());
}

TemporaryFolder::TemporaryFolder() {
    std::string name = (fs::temp_directory_path() / "baker-XXXXXX").string();
    if (mkdtemp(name.data()) == nullptr) {
        Fail("cannot make a temporary folder");
    }
    _path = name;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

FileLock::FileLock(const fs::path& file) {
    fs::create_directories(file.parent_path());
    // Without O_CLOEXEC a spawned program would inherit the descriptor and could keep the lock
    // after this object is gone.
    _descriptor = open(file.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (_descriptor < 0 || flock(_descriptor, LOCK_EX) != 0) {
        Fail("cannot lock {}", file.string());
    }
}

FileLock::~FileLock() {
    close(_descriptor);
}

} // namespace baker
