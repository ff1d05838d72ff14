#include "platform/desktop/disk/SqliteStorage.h"

#include "platform/desktop/Owned.h"
#include "platform/desktop/disk/PrivateFile.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, StoredValue>;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

class DatabaseError : public std::runtime_error {
public:
    /// `systemError` is the errno behind the failure, or 0.
    explicit DatabaseError(int code, int systemError = 0)
        : std::runtime_error(sqlite3_errstr(code)), _code(code & 0xff), _systemError(systemError) {}

    /// Whether the file is not a sound store, as opposed to one that the device would not let us use.
    [[nodiscard]] bool IsDamage() const {
        return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB || _code == SQLITE_FORMAT;
    }

    [[nodiscard]] bool IsSqlError() const { return _code == SQLITE_ERROR; }

    /// Names the cause in the system's words, and what refused: the folder, or else the file or one of its
    /// logs. Where one of them refuses to be changed, that is the cause, whatever SQLite saw last: it may
    /// have tried something else after the refusal.
    [[nodiscard]] StoreFailure Of(const fs::path& file) const {
        fs::path refusing = file.parent_path();
        int systemError = _systemError;
        if (_code != SQLITE_FULL) {
            if (const int refusal = RefusalOf(refusing)) {
                systemError = refusal;
            } else {
                for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
                    const fs::path part = file.string() + suffix;
                    if (const int fileRefusal = RefusalOf(part)) {
                        systemError = fileRefusal;
                        refusing = part;
                        break;
                    }
                }
            }
        }
        // A file that may grow no further is out of room as well.
        const bool isDiskFull =
            _code == SQLITE_FULL || systemError == ENOSPC || systemError == EDQUOT || systemError == EFBIG;
        const std::string cause =
            systemError != 0 ? std::error_code(systemError, std::generic_category()).message() : what();
        return {.reason = fmt::format("{}: {}", refusing.string(), cause), .isDiskFull = isDiskFull};
    }

private:
    /// Why the process may not change what the path names, or 0 when it may or nothing is there.
    [[nodiscard]] static int RefusalOf(const fs::path& path) {
        if (access(path.c_str(), R_OK | W_OK) == 0 || errno == ENOENT) {
            return 0;
        }
        return errno;
    }

    int _code;
    int _systemError;
};

std::string ColumnBytes(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

/// The file as SQLite's URI names it, every byte that could end the path or change its meaning escaped.
std::string FileUri(const fs::path& file, std::string_view query) {
    std::error_code error;
    const fs::path absolute = fs::absolute(file, error);
    if (error) {
        // An empty name would open a new, empty database of SQLite's own.
        throw DatabaseError(SQLITE_CANTOPEN, error.value());
    }
    std::string uri = "file://";
    for (const char byte : absolute.string()) {
        const bool isPlain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                             (byte >= '0' && byte <= '9') ||
                             std::string_view("/-._~").find(byte) != std::string_view::npos;
        uri += isPlain ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return fmt::format("{}?{}", uri, query);
}

/// A connection to the store's file. Closing it rolls back whatever was not committed.
class Database {
public:
    enum class Use {
        Reading,
        /// Takes the file for itself, and so needs no shared index beside it, which it could not make on a
        /// full disk.
        ReadingAlone,
        /// Takes no lock and writes nothing, for a folder or a file that the device will not let us change.
        ReadingOnly,
        /// Also reads a file whose shared index cannot be made, as in a folder that takes no new file. It
        /// sees nothing of a write-ahead log beside it.
        ReadingUnchanging,
        Writing,
    };

    Database(const fs::path& file, Use use) {
        constexpr int busyTimeoutMs = 250;
        sqlite3* connection = nullptr;
        errno = 0;
        const int code =
            use == Use::ReadingUnchanging
                ? sqlite3_open_v2(FileUri(file, "immutable=1").c_str(), &connection,
                                  SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr)
                : sqlite3_open_v2(file.c_str(), &connection,
                                  use == Use::ReadingOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE,
                                  nullptr);
        _connection.reset(connection);
        Checked(code);
        sqlite3_busy_timeout(connection, busyTimeoutMs);
        if (use == Use::ReadingAlone) {
            Execute("PRAGMA locking_mode = EXCLUSIVE;");
        } else if (use == Use::Writing) {
            // A commit appends to the write-ahead log and syncs it once, where a rollback journal takes five
            // syncs. Old values are overwritten, not left in free pages.
            Execute("PRAGMA journal_mode = WAL;"
                    "PRAGMA synchronous = FULL;"
                    "PRAGMA secure_delete = ON;"
                    "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value);");
        }
    }

    [[nodiscard]] Values ReadAll() {
        if (FirstValueOf("PRAGMA quick_check(1)") != "ok") {
            throw DatabaseError(SQLITE_CORRUPT);
        }
        Values values;
        if (FirstValueOf("SELECT count(*) FROM sqlite_schema") == "0") {
            return values;
        }
        const Statement rows = PrepareEntries();
        while (Checked([&] { return sqlite3_step(rows.get()); }) == SQLITE_ROW) {
            const bool isBlob = sqlite3_column_type(rows.get(), 1) == SQLITE_BLOB;
            values[ColumnBytes(rows, 0)] = {.kind = isBlob ? StoredValue::Kind::ObjectGraph
                                                           : StoredValue::Kind::Text,
                                            .bytes = ColumnBytes(rows, 1)};
        }
        return values;
    }

    void ReplaceAll(const Values& values) {
        Execute("BEGIN IMMEDIATE;"
                "DELETE FROM entries;");
        for (const auto& [key, value] : values) {
            Insert(key, value);
        }
        Execute("COMMIT");
    }

private:
    /// Runs one call of SQLite's and throws if it failed.
    template <typename Call>
    int Checked(Call call) const {
        // A failure that leaves no error of its own must not take up one left by an earlier call.
        errno = 0;
        return Checked(call());
    }

    int Checked(int code) const {
        if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
            throw DatabaseError(code, SystemErrorBehind(code));
        }
        return code;
    }

    /// The errno of the failed system call behind the failure, or 0 when it came from none, as a busy or a
    /// read-only database does not: an errno left then by some other call would name the wrong cause.
    [[nodiscard]] int SystemErrorBehind(int code) const {
        const int primary = code & 0xff;
        if (primary != SQLITE_IOERR && primary != SQLITE_CANTOPEN && primary != SQLITE_FULL) {
            return 0;
        }
        // SQLite does not keep the error of every call that it makes, such as its writes to the log.
        const int lastError = errno;
        const int systemError = sqlite3_system_errno(_connection.get());
        return systemError != 0 ? systemError : lastError;
    }

    void Execute(const char* sql) {
        Checked([&] { return sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr); });
    }

    [[nodiscard]] Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Checked([&] { return sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr); });
        return Statement(statement);
    }

    /// A database with tables, but not the store's, is another program's or a damaged one.
    [[nodiscard]] Statement PrepareEntries() {
        try {
            return Prepare("SELECT key, value FROM entries");
        } catch (const DatabaseError& error) {
            throw error.IsSqlError() ? DatabaseError(SQLITE_CORRUPT) : error;
        }
    }

    [[nodiscard]] std::string FirstValueOf(const char* sql) {
        const Statement query = Prepare(sql);
        Checked([&] { return sqlite3_step(query.get()); });
        return ColumnBytes(query, 0);
    }

    void Insert(const std::string& key, const StoredValue& value) {
        const Statement insert = Prepare("INSERT INTO entries (key, value) VALUES (?, ?)");
        const std::string& bytes = value.bytes;
        Checked([&] {
            return sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        });
        Checked([&] {
            return value.kind == StoredValue::Kind::Text
                       ? sqlite3_bind_text64(insert.get(), 2, bytes.data(), bytes.size(), SQLITE_STATIC,
                                             SQLITE_UTF8)
                       : sqlite3_bind_blob64(insert.get(), 2, bytes.data(), bytes.size(), SQLITE_STATIC);
        });
        Checked([&] { return sqlite3_step(insert.get()); });
    }

    Owned<sqlite3, sqlite3_close> _connection;
};

bool IsAbsent(const fs::path& file) {
    std::error_code error;
    return fs::status(file, error).type() == fs::file_type::not_found;
}

/// Which file a path names and how it stood when last looked at, so that a change made by anyone else shows.
struct FileState {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = -1;
    timespec modified{};

    [[nodiscard]] static FileState Of(const fs::path& file) {
        struct stat status {};
        if (stat(file.c_str(), &status) != 0) {
            return {};
        }
        return {.device = status.st_dev,
                .inode = status.st_ino,
                .size = status.st_size,
                .modified = status.st_mtim};
    }

    bool operator==(const FileState& other) const {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
    }
};

/// Renames the file, and the logs that belong to it, to a name that is not taken. No error: the file is gone.
std::error_code SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fs::path(file).replace_extension(fmt::format(".damaged-{}.sqlite", number));
    }
    fs::rename(file, aside, error);
    if (error) {
        return error;
    }
    for (const char* log : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::rename(file.string() + log, aside.string() + log, ignored);
    }
    return IsAbsent(file) ? std::error_code() : std::make_error_code(std::errc::file_exists);
}

bool HasLog(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file.string() + "-wal", error);
    return !error && size > 0;
}

class SqliteStore final : public KeyValueStore {
public:
    explicit SqliteStore(fs::path file) : _file(std::move(file)) {
        if (IsAbsent(_file)) {
            return;
        }
        try {
            _values = Read();
        } catch (const DatabaseError& error) {
            if (error.IsDamage()) {
                _wasUnreadable = true;
                _holdsUnreadData = static_cast<bool>(SetAside(_file));
            } else {
                _openFailure = error.Of(_file);
                _openFailure->leftUnread = true;
            }
        }
    }

    [[nodiscard]] bool WasUnreadable() const override { return _wasUnreadable; }
    [[nodiscard]] std::optional<StoreFailure> OpenFailure() const override { return _openFailure; }

    [[nodiscard]] std::optional<StoredValue> Get(const std::string& key) const override {
        const auto found = _values.find(key);
        return found != _values.end() ? std::optional(found->second) : std::nullopt;
    }

    void Set(const std::string& key, StoredValue value) override { _values[key] = std::move(value); }
    void Clear() override { _values.clear(); }

    [[nodiscard]] bool Flush() override {
        // The first try may only discover that the file was damaged while the game ran.
        const bool flushed = TryFlush() || (_holdsUnreadData && TryFlush());
        if (flushed) {
            _flushFailure.reset();
        }
        return flushed;
    }

    [[nodiscard]] std::optional<StoreFailure> FlushFailure() const override { return _flushFailure; }

private:
    /// Reads in the first way that the device allows. Only damage or the last way's refusal throws.
    [[nodiscard]] Values Read() {
        std::optional<DatabaseError> refusal;
        for (const Database::Use use : {Database::Use::Reading, Database::Use::ReadingAlone,
                                        Database::Use::ReadingOnly, Database::Use::ReadingUnchanging}) {
            if (use == Database::Use::ReadingUnchanging && HasLog(_file)) {
                break; // Its last changes would be missed, and then written over.
            }
            try {
                Values values = Database(_file, use).ReadAll();
                if (refusal && use != Database::Use::ReadingAlone) {
                    _openFailure = refusal->Of(_file);
                }
                return values;
            } catch (const DatabaseError& error) {
                if (error.IsDamage()) {
                    throw;
                }
                refusal = refusal.value_or(error);
            }
        }
        throw *refusal;
    }

    bool TryFlush() {
        if (_openFailure && _openFailure->leftUnread) {
            // Values that could not be read are never replaced by what this store holds instead.
            _flushFailure = _openFailure;
            return false;
        }
        if (_holdsUnreadData) {
            _database.reset();
            const std::error_code error = SetAside(_file);
            _holdsUnreadData = static_cast<bool>(error);
            if (error) {
                _flushFailure = DatabaseError(SQLITE_CANTOPEN, error.value()).Of(_file);
                return false;
            }
        }
        try {
            Database& database = Connection();
            database.ReplaceAll(_values);
            _lastWritten = FileState::Of(_file);
            return true;
        } catch (const DatabaseError& error) {
            _database.reset();
            _holdsUnreadData = error.IsDamage();
            _flushFailure = error.Of(_file);
            return false;
        }
    }

    /// The connection is kept from one flush to the next, unless the file has changed in the meantime: a
    /// new connection then finds out whether it is still a store.
    Database& Connection() {
        if (_database && FileState::Of(_file) == _lastWritten) {
            return *_database;
        }
        _database.reset();
        // Under a lax umask SQLite would make the file readable by all, and it gives its logs the permissions
        // that the file has.
        if (const PrivateFile made(_file, PrivateFile::Mode::Append); !made.IsOpen()) {
            throw DatabaseError(SQLITE_CANTOPEN, made.OpenError());
        }
        _database = std::make_unique<Database>(_file, Database::Use::Writing);
        return *_database;
    }

    fs::path _file;
    std::unique_ptr<Database> _database;
    FileState _lastWritten;
    Values _values;
    bool _wasUnreadable = false;
    bool _holdsUnreadData = false;
    std::optional<StoreFailure> _openFailure;
    std::optional<StoreFailure> _flushFailure;
};

} // namespace

std::unique_ptr<KeyValueStore> SqliteStorage::Open(const std::string& name) {
    return std::make_unique<SqliteStore>(_folder / (name + ".sqlite"));
}

} // namespace platform::desktop
