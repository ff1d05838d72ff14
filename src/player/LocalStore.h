#pragma once

#include "model/save/RecordSweep.h"
#include "model/save/SaveText.h"
#include "model/save/UserStructure.h"
#include "platform/Storage.h"

#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Files;
} // namespace platform

namespace wickerlore {

/// The save record's place on the device.
class LocalStore {
public:
    struct Contents {
        /// None when nothing is stored, or nothing readable.
        std::optional<UserStructure> user;
        /// Damaged: the record was lost.
        bool wasUnreadable = false;
        /// Not damaged, but the device would not let the store be opened for writing.
        std::optional<platform::StoreFailure> openFailure;
        /// What the sweep changed in the record that was read.
        RecordSweep::Mends mended;
    };

    enum class Form { SaveText, OlderObjectGraph };

    /// Opens the store. `files` must outlive this.
    LocalStore(platform::Storage& storage, platform::Files& files);
    ~LocalStore();

    /// Keeps a copy of an unreadable value, because the next write replaces it.
    [[nodiscard]] Contents Read();

    /// False when nothing was stored; what the store held before is then still there.
    struct Written {
        bool isStored = false;
        /// Even the game's own values would pass the bound of the save text, so nothing was offered to the
        /// device.
        bool wasTooLarge = false;
        /// What the text left out to keep within the bound: values that are not the game's own.
        std::vector<UserData::LeftOut> leftOut;

        explicit operator bool() const { return isStored; }
    };

    [[nodiscard]] Written Write(const UserStructure& user, Form form = Form::SaveText);
    /// Why the last write failed, where the device said.
    [[nodiscard]] std::optional<platform::StoreFailure> WriteFailure() const {
        return _store->FlushFailure();
    }

    /// Reaches the device with the next write.
    void Clear();

private:
    void KeepCopy(const platform::StoredValue& value);

    std::unique_ptr<platform::KeyValueStore> _store;
    platform::Files& _files;
    bool _openedUnreadable;
};

} // namespace wickerlore
