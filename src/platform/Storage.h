#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

struct StoredValue {
    enum class Kind {
        Text,
        /// The binary form in which earlier versions stored their record.
        ObjectGraph,
    };

    Kind kind = Kind::Text;
    std::string bytes;

    bool operator==(const StoredValue&) const = default;
};

/// Why the device would not let a sound store be used as it should.
struct StoreFailure {
    /// For the player: the folder, and the cause in the system's words.
    std::string reason;
    /// The disk is full, rather than the folder refusing or failing.
    bool isDiskFull = false;
    /// Of an opening: the stored values could not be read either, and are left as they are.
    bool leftUnread = false;

    bool operator==(const StoreFailure&) const = default;
};

/// Named values that outlast the run. Changes stay in memory until they are flushed.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    /// Whether the stored data was damaged: not a store, or not one of ours. The store then starts empty; the
    /// damaged file has been set aside, not destroyed.
    [[nodiscard]] virtual bool WasUnreadable() const = 0;

    /// Why the stored data could not be opened for writing, though it is not damaged. Its values were read
    /// where the device allowed that; where it did not, the store starts empty and never flushes over them.
    [[nodiscard]] virtual std::optional<StoreFailure> OpenFailure() const = 0;

    [[nodiscard]] virtual std::optional<StoredValue> Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, StoredValue value) = 0;
    /// Drops every value.
    virtual void Clear() = 0;

    /// Makes the values durable, all or none. After a failure the earlier flush still stands.
    [[nodiscard]] virtual bool Flush() = 0;
    /// Why the last flush failed; none after one that succeeded.
    [[nodiscard]] virtual std::optional<StoreFailure> FlushFailure() const = 0;
};

class Storage {
public:
    virtual ~Storage() = default;

    /// Never null: a store that cannot be opened reports why, and tries again at each flush.
    [[nodiscard]] virtual std::unique_ptr<KeyValueStore> Open(const std::string& name) = 0;
};

} // namespace platform
