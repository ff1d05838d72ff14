/*
 * Checks how LocalStore reads, writes and replaces the save on a headless device. The fixture can
 * put raw values under the store's own key, which makes older and damaged saves possible, and it
 * can look at the stored kind and the backup files directly. Tests mostly open a new store to read
 * back, so that they see what reached the storage and not what an earlier store object may
 * remember.
 */
#include "player/LocalStore.h"

#include "model/save/SafeJson.h"
#include "model/save/SampleRecord.h"
#include "model/save/SaveText.h"
#include "platform/Device.h"
#include "platform/Storage.h"
#include "support/platform/Doubles.h"
#include "support/platform/HeadlessDevice.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>

namespace wickerlore {
namespace {

using platform::StoredValue;

class LocalStoreTest : public testing::Test {
protected:
    // Each call makes a new store over the same storage and files, much like a restart of the
    // game.
    LocalStore Open() { return {device.Get().storage, device.Get().files}; }

    // Goes around LocalStore, so the bytes need not be a valid save. The store and key names must
    // be those LocalStore uses. A failed assertion leaves only this helper, not the test that
    // called it.
    void Store(StoredValue value) {
        const auto store = device.Storage().Open("SaveData");
        store->Set("user", std::move(value));
        ASSERT_TRUE(store->Flush());
    }

    StoredValue::Kind StoredKind() { return device.Storage().Open("SaveData")->Get("user").value().kind; }

    // Reads whole files in binary, so the copies can be compared byte for byte. Directory order is
    // unspecified, and callers must not depend on it.
    std::vector<std::string> KeptCopies() const {
        std::vector<std::string> copies;
        for (const auto& entry : std::filesystem::directory_iterator(device.DataFolder())) {
            if (entry.path().extension() == ".bak") {
                std::ifstream file(entry.path(), std::ios::binary);
                copies.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
            }
        }
        return copies;
    }

    // Built anew for every test, as the fixture is, so no save carries over.
    platform::headless::HeadlessDevice device;
};

TEST_F(LocalStoreTest, NothingStoredIsNotAMishap) {
    EXPECT_FALSE(Open().Read().wasUnreadable);
    Store({.bytes = ""});
    const auto contents = Open().Read();
    EXPECT_FALSE(contents.user);
    EXPECT_FALSE(contents.wasUnreadable);
}

TEST_F(LocalStoreTest, AnOlderSaveIsReadAndWrittenBackAsText) {
    ASSERT_TRUE(Open().Write(SampleRecord(), LocalStore::Form::OlderObjectGraph));
    EXPECT_EQ(StoredKind(), StoredValue::Kind::ObjectGraph);

    const UserStructure user = Open().Read().user.value();
    // Compares the two records by their save text, which covers every field that is written.
    EXPECT_EQ(UserData::SerializeUserData(user), UserData::SerializeUserData(SampleRecord()));
    ASSERT_TRUE(Open().Write(user));
    EXPECT_EQ(StoredKind(), StoredValue::Kind::Text);
}

TEST_F(LocalStoreTest, EveryUnreadableSaveIsCopiedBeforeItIsReplaced) {
    // One text cut off inside a key, and one object graph that does not decode. Both copies must
    // exist at the end, so the second may not replace the first.
    for (const StoredValue& value : {StoredValue{.bytes = R"({"pelmora": {}, "appV)"},
                                     StoredValue{.kind = StoredValue::Kind::ObjectGraph, .bytes = "junk"}}) {
        Store(value);
        LocalStore store = Open();
        EXPECT_TRUE(store.Read().wasUnreadable);
        EXPECT_TRUE(store.Write({}));
    }
    EXPECT_THAT(KeptCopies(), testing::UnorderedElementsAre(R"({"pelmora": {}, "appV)", "junk"));
}

TEST_F(LocalStoreTest, AFailedWriteLeavesTheLastSave) {
    LocalStore store = Open();
    ASSERT_TRUE(store.Write({.appVars = {.gems = 5}}));

    device.Storage().flushesFail = true;
    // With flushes failing, neither the clearing nor the write of 6 gems may reach the storage,
    // and a new store still finds 5.
    store.Clear();
    EXPECT_FALSE(store.Write({.appVars = {.gems = 6}}));
    EXPECT_EQ(Open().Read().user.value().appVars.gems, 5);
}

/// A record whose save text is `length` bytes long.
UserStructure RecordOfLength(std::size_t length) {
    UserStructure user{.appVars = {.gems = 6}};
    // Unknown keys hold raw JSON, so the quotes are part of the value. The record is measured with
    // an empty string first, then filled with one x for each byte still lacking: 100 bytes bare
    // and 130 wanted gives 30. The length must be at least the bare size, as the subtraction is
    // unsigned.
    user.appVars.unknownKeys["filler"] = R"("")";
    const std::size_t bare = UserData::SerializeUserData(user).size();
    user.appVars.unknownKeys["filler"] = '"' + std::string(length - bare, 'x') + '"';
    return user;
}

TEST_F(LocalStoreTest, TheWriterHoldsToTheBoundByLeavingOutWhatIsNotTheGamesOwn) {
    LocalStore store = Open();
    ASSERT_TRUE(store.Write(RecordOfLength(SafeJson::maxBytes)));
    const auto longest = Open().Read();
    ASSERT_TRUE(longest.user);
    EXPECT_EQ(UserData::SerializeUserData(*longest.user).size(), SafeJson::maxBytes);

    // One byte over the limit still succeeds: the filler goes, the gems stay, and the result does
    // not report a save that was too large.
    const auto tooLong = store.Write(RecordOfLength(SafeJson::maxBytes + 1));
    EXPECT_TRUE(tooLong);
    EXPECT_FALSE(tooLong.wasTooLarge);
    const auto stored = Open().Read().user.value();
    EXPECT_EQ(stored.appVars.gems, 6);
    EXPECT_FALSE(stored.appVars.unknownKeys.contains("filler"));
}

TEST_F(LocalStoreTest, ASaveThatLoadsCanBeSavedAgain) {
    // Read back, each bad byte takes three bytes; the record loads, and what is played after must be stored.
    Store({.bytes = R"({"pelmora": {}, "appVars": {"gems": 3, "old": ")" + std::string(11'500'000, '\xFF') +
                    R"(", "note": 1}})"});
    auto read = Open().Read();
    ASSERT_TRUE(read.user);
    read.user->appVars.gems = 4;
    ASSERT_TRUE(Open().Write(*read.user));
    const auto stored = Open().Read().user.value();
    EXPECT_EQ(stored.appVars.gems, 4);
    // The 11,500,000 bad bytes would take 34,500,000 when written, so "old" is dropped while the
    // small "note" is kept.
    EXPECT_THAT(stored.appVars.unknownKeys, testing::ElementsAre(testing::Pair("note", "1")));
}

} // namespace
} // namespace wickerlore
