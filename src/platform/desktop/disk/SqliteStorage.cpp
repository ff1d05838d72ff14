#include "platform/desktop/disk/SqliteStorage.h"

#include "platform/desktop/Owned.h"
#include "platform/desktop/disk/PrivateFile.h"

#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <map>
#include <memory>
#include <stdexcept>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;

using Values = std::map<std::string, StoredValue>;
using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), _code(code) {}

    [[nodiscard]] bool IsDamage() const { return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB; }

private:
    int _code;
};

int Checked(int code) {
    if (code != SQLITE_OK && code != SQLITE_ROW && code != SQLITE_DONE) {
        throw DatabaseError(code);
    }
    return code;
}

std::string ColumnBytes(const Statement& row, int column) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), column));
    return bytes != nullptr ? std::string(bytes, sqlite3_column_bytes(row.get(), column)) : std::string();
}

/// A connection to the store's file. Closing it rolls back whatever was not committed.
class Database {
public:
    /// Reading alone takes the file for itself, and so needs no shared index beside it, which it could not
    /// make on a full disk.
    enum class Use { Reading, ReadingAlone, Writing };

    Database(const fs::path& file, Use use) {
        constexpr int busyTimeoutMs = 250;
        sqlite3* connection = nullptr;
        const int code = sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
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
        const Statement rows = Prepare("SELECT key, value FROM entries");
        while (Checked(sqlite3_step(rows.get())) == SQLITE_ROW) {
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
    void Execute(const char* sql) {
        Checked(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
    }

    [[nodiscard]] Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Checked(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
        return Statement(statement);
    }

    [[nodiscard]] std::string FirstValueOf(const char* sql) {
        const Statement query = Prepare(sql);
        Checked(sqlite3_step(query.get()));
        return ColumnBytes(query, 0);
    }

    void Insert(const std::string& key, const StoredValue& value) {
        const Statement insert = Prepare("INSERT INTO entries (key, value) VALUES (?, ?)");
        const std::string& bytes = value.bytes;
        Checked(sqlite3_bind_text64(insert.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8));
        Checked(
            value.kind == StoredValue::Kind::Text
                ? sqlite3_bind_text64(insert.get(), 2, bytes.data(), bytes.size(), SQLITE_STATIC, SQLITE_UTF8)
                : sqlite3_bind_blob64(insert.get(), 2, bytes.data(), bytes.size(), SQLITE_STATIC));
        Checked(sqlite3_step(insert.get()));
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

/// Renames the file, and the logs that belong to it, to a name that is not taken.
bool SetAside(const fs::path& file) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fs::path(file).replace_extension(fmt::format(".damaged-{}.sqlite", number));
    }
    fs::rename(file, aside, error);
    if (!error) {
        for (const char* log : {"-journal", "-wal", "-shm"}) {
            std::error_code ignored;
            fs::rename(file.string() + log, aside.string() + log, ignored);
        }
    }
    return IsAbsent(file);
}

class SqliteStore final : public KeyValueStore {
public:
    explicit SqliteStore(fs::path file) : _file(std::move(file)) {
        if (IsAbsent(_file)) {
            return;
        }
        try {
            _values = Read();
        } catch (const DatabaseError&) {
            _wasUnreadable = true;
            _holdsUnreadData = !SetAside(_file);
        }
    }

    [[nodiscard]] bool WasUnreadable() const override { return _wasUnreadable; }

    [[nodiscard]] std::optional<StoredValue> Get(const std::string& key) const override {
        const auto found = _values.find(key);
        return found != _values.end() ? std::optional(found->second) : std::nullopt;
    }

    void Set(const std::string& key, StoredValue value) override { _values[key] = std::move(value); }
    void Clear() override { _values.clear(); }

    [[nodiscard]] bool Flush() override {
        // The first try may only discover that the file was damaged while the game ran.
        return TryFlush() || (_holdsUnreadData && TryFlush());
    }

private:
    [[nodiscard]] Values Read() const {
        try {
            return Database(_file, Database::Use::Reading).ReadAll();
        } catch (const DatabaseError& error) {
            if (error.IsDamage()) {
                throw;
            }
            return Database(_file, Database::Use::ReadingAlone).ReadAll();
        }
    }

    bool TryFlush() {
        if (_holdsUnreadData) {
            _database.reset();
            _holdsUnreadData = !SetAside(_file);
        }
        if (_holdsUnreadData) {
            return false;
        }
        try {
            Database& database = Connection();
            database.ReplaceAll(_values);
            _lastWritten = FileState::Of(_file);
            return true;
        } catch (const DatabaseError& error) {
            _database.reset();
            _holdsUnreadData = error.IsDamage();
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
        // SQLite would make the file readable by all; it gives its logs the permissions that the file has.
        if (!PrivateFile(_file, PrivateFile::Mode::Append).IsOpen()) {
            throw DatabaseError(SQLITE_CANTOPEN);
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
};

} // namespace

std::unique_ptr<KeyValueStore> SqliteStorage::Open(const std::string& name) {
    return std::make_unique<SqliteStore>(_folder / (name + ".sqlite"));
}

} // namespace platform::desktop
