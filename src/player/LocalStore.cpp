/*
 * Keeps the save record under one key of a key-value store and turns it into a record and back.
 * Reading accepts both the save text and the older object graph, which is converted to save text
 * first, so one parser serves both. A value that cannot be parsed is copied aside before anything
 * can overwrite it.
 */
#include "player/LocalStore.h"

#include "model/save/ObjectGraph.h"
#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "platform/Files.h"
#include "platform/Md5.h"
#include "platform/Storage.h"

namespace wickerlore {
namespace {

using platform::StoredValue;

constexpr const char* storeName = "SaveData";
constexpr const char* userKey = "user";

std::optional<std::string> AdjustOldVersionValuesToNewVersionValues(const StoredValue& value) {
    if (value.kind == StoredValue::Kind::ObjectGraph) {
        return ObjectGraph::ToSaveText(value.bytes);
    }
    return value.bytes;
}

} // namespace

LocalStore::LocalStore(platform::Storage& storage, platform::Files& files)
    : _store(storage.Open(storeName)), _files(files), _openedUnreadable(_store->WasUnreadable()) {}

LocalStore::~LocalStore() = default;

LocalStore::Contents LocalStore::Read() {
    const auto value = _store->Get(userKey);
    // Nothing under the key is an ordinary first start, unless the store itself was unreadable
    // when it was opened; only then is it reported as a loss.
    if (!value || value->bytes.empty()) {
        return {.wasUnreadable = _openedUnreadable, .openFailure = _store->OpenFailure()};
    }
    const auto saveText = AdjustOldVersionValuesToNewVersionValues(*value);
    RecordSweep::Mends mended;
    if (auto user = UserData::DeserializeUserData(saveText.value_or(""), &mended)) {
        return {.user = std::move(user), .openFailure = _store->OpenFailure(), .mended = std::move(mended)};
    }
    // The copy is of the stored bytes, not of the converted text, so nothing is lost in a
    // conversion.
    KeepCopy(*value);
    return {.wasUnreadable = true, .openFailure = _store->OpenFailure()};
}

LocalStore::Written LocalStore::Write(const UserStructure& user, Form form) {
    StoredValue value;
    std::vector<UserData::LeftOut> leftOut;
    if (form == Form::OlderObjectGraph) {
        value = {.kind = StoredValue::Kind::ObjectGraph, .bytes = ObjectGraph::Encode(user)};
    } else {
        UserData::BoundedText text = UserData::SerializeWithin(user);
        leftOut = std::move(text.leftOut);
        value.bytes = std::move(text.text).value_or("");
    }
    // An empty value stands for a record that gave no text. Returning ahead of Set leaves the
    // earlier record in place.
    if (value.bytes.empty() || value.bytes.size() > SafeJson::maxBytes) {
        return {.wasTooLarge = true, .leftOut = std::move(leftOut)};
    }
    _store->Set(userKey, std::move(value));
    return {.isStored = _store->Flush(), .leftOut = std::move(leftOut)};
}

void LocalStore::Clear() {
    _store->Clear();
    // A store emptied on purpose must not be reported as damaged by the next Read.
    _openedUnreadable = false;
}

void LocalStore::KeepCopy(const StoredValue& value) {
    // Named after its content, so that a second mishap never replaces the copy of the first.
    constexpr std::size_t fingerprintLength = 8;
    const std::string name =
        "unreadable-save-" + platform::Md5Hex(value.bytes).substr(0, fingerprintLength) + ".bak";
    // When the file cannot be written, the copy goes into the store under its own key, beside the
    // record, and waits for the next flush.
    if (!_files.Write(platform::WritableFolder::Data, name, value.bytes)) {
        _store->Set(name, value);
    }
}

} // namespace wickerlore
