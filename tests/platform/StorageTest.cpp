#include "platform/desktop/StartupError.h"
#include "platform/desktop/disk/DataFolder.h"
#include "platform/desktop/disk/DiskFiles.h"
#include "platform/desktop/disk/SqliteStorage.h"
#include "support/platform/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

namespace platform::desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using testing::ElementsAre;

class Disk : public testing::Test {
protected:
    [[nodiscard]] std::unique_ptr<KeyValueStore> OpenStore() { return storage.Open("SaveData"); }

    void Store(const std::string& text) {
        const auto store = OpenStore();
        store->Set("user", {.bytes = text});
        ASSERT_TRUE(store->Flush());
    }

    void WriteFile(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(files.Write(WritableFolder::Data, path, bytes));
    }

    headless::TemporaryFolder folder;
    SqliteStorage storage{folder.Path()};
    DiskFiles files{
        {.application = folder.Path(), .data = folder.Path(), .desktop = folder.Path() / "desktop"}};
};

/// While it lives no file can grow beyond `bytes`, as on a disk that fills up in the middle of a write.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

TEST_F(Disk, OnlyFlushedValuesOutlastTheStoreAndKeepTheirBytesAndKind) {
    const StoredValue text{.bytes = "'); DROP TABLE entries; -- \0\xFF"s};
    const StoredValue graph{.kind = StoredValue::Kind::ObjectGraph, .bytes = "\0\1\2"s};
    const auto store = OpenStore();
    store->Set("user", text);
    store->Set("old", graph);
    store->Set("empty", {});
    ASSERT_TRUE(store->Flush());
    store->Clear();
    store->Set("late", text);

    const auto reopened = OpenStore();
    EXPECT_FALSE(reopened->WasUnreadable());
    EXPECT_EQ(reopened->Get("user"), text);
    EXPECT_EQ(reopened->Get("old"), graph);
    EXPECT_EQ(reopened->Get("empty"), StoredValue{});
    EXPECT_FALSE(reopened->Get("late"));
    // The store's logs, which the open store keeps beside it, as well.
    for (const auto& entry : fs::directory_iterator(folder.Path())) {
        if (entry.path().filename().string().starts_with("SaveData")) {
            EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write)
                << entry.path();
        }
    }

    ASSERT_TRUE(store->Flush());
    EXPECT_FALSE(OpenStore()->Get("user"));
}

TEST_F(Disk, AFlushThatRunsOutOfRoomFailsAndLeavesTheEarlierOne) {
    Store("earlier");
    const auto store = OpenStore();
    const std::string large(500'000, 'x');
    store->Set("user", {.bytes = large});
    {
        const FileSizeLimit limit(100'000);
        EXPECT_FALSE(store->Flush());
    }
    EXPECT_EQ(OpenStore()->Get("user")->bytes, "earlier");

    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(OpenStore()->Get("user")->bytes, large);
}

TEST_F(Disk, EveryDamagedStoreIsReportedAndKept) {
    Store(std::string(50'000, 'x'));
    const std::string truncated = files.Read("SaveData.sqlite")->substr(0, 20'000);

    for (const std::string& damage : {truncated, "not a database"s}) {
        WriteFile("SaveData.sqlite", damage);
        const auto store = OpenStore();
        EXPECT_TRUE(store->WasUnreadable());
        EXPECT_FALSE(store->Get("user"));
        EXPECT_TRUE(store->Flush());
        EXPECT_FALSE(OpenStore()->WasUnreadable());
    }
    EXPECT_EQ(files.Read("SaveData.damaged-1.sqlite"), truncated);
    EXPECT_EQ(files.Read("SaveData.damaged-2.sqlite"), "not a database");
}

TEST_F(Disk, AStoreDamagedWhileTheGameRunsIsSetAsideByTheNextFlush) {
    Store("progress");
    const auto store = OpenStore();
    WriteFile("SaveData.sqlite", "not a database");

    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(OpenStore()->Get("user")->bytes, "progress");
    EXPECT_EQ(files.Read("SaveData.damaged-1.sqlite"), "not a database");
}

TEST_F(Disk, ADataFolderServesOneGameAtATime) {
    const fs::path path = folder.Path() / "new" / "wickerlore";
    {
        const DataFolder first(path);
        EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_all);
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr("already running")));
    }
    EXPECT_NO_THROW(DataFolder{path});

    WriteFile("a-file", "");
    EXPECT_THROW(DataFolder{folder.Path() / "a-file"}, StartupError);
}

TEST_F(Disk, FilesAreListedDeepAndSortedThroughALinkedFolder) {
    WriteFile("baked/sounds/b.mp3", "b");
    WriteFile("baked/sounds/a/z.mp3", "");
    fs::create_directory_symlink(folder.Path() / "baked", folder.Path() / "assets");

    EXPECT_THAT(files.List("assets/"), ElementsAre("assets/sounds/a/z.mp3", "assets/sounds/b.mp3"));
    EXPECT_THAT(files.List("assets/sounds/b.mp3"), ElementsAre("assets/sounds/b.mp3"));
    EXPECT_THAT(files.List("assets/music"), ElementsAre());
    EXPECT_EQ(files.Read("assets/sounds/a/z.mp3"), "");
    EXPECT_FALSE(files.Read("assets/sounds"));
}

TEST_F(Disk, NoPathLeavesItsFolder) {
    WriteFile("desktop/keep", "");
    WriteFile("secret", "s");
    for (const std::string& path :
         {"desktop/../secret"s, (folder.Path() / "secret").string(), "secret\0.png"s}) {
        EXPECT_FALSE(files.Read(path)) << path;
        EXPECT_FALSE(files.Exists(path)) << path;
    }
    EXPECT_FALSE(files.Write(WritableFolder::Desktop, "../secret", "changed"));
    EXPECT_EQ(files.Read("secret"), "s");
}

} // namespace
} // namespace platform::desktop
