/*
 * Tests saving, file access and the hold on the data folder against a real disk, with real
 * permissions, locks and SQLite files. The Disk fixture points the storage and the file access at
 * one temporary folder, so a test can damage or inspect through files what the storage wrote.
 * Faults are brought about by objects that live for one block, and several tests keep a store open
 * beyond that block to see it recover. What was saved is checked through a newly opened store,
 * since the old one also holds unflushed values.
 */
#include "platform/desktop/StartupError.h"
#include "platform/desktop/disk/DataFolder.h"
#include "platform/desktop/disk/DiskFiles.h"
#include "platform/desktop/disk/SqliteStorage.h"
#include "support/platform/TemporaryFolder.h"
#include "support/platform/Unwritable.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

namespace platform {

// GoogleTest finds this by the namespace of its argument, so it stands in platform and not in the
// unnamed namespace below. PrintToString keeps zero and other unprintable bytes visible.
void PrintTo(const StoredValue& value, std::ostream* out) {
    *out << (value.kind == StoredValue::Kind::Text ? "text " : "object graph ")
         << testing::PrintToString(value.bytes);
}

void PrintTo(const StoreFailure& failure, std::ostream* out) {
    *out << "{" << failure.reason << (failure.isDiskFull ? ", disk full" : "")
         << (failure.leftUnread ? ", left unread" : "") << "}";
}

namespace desktop {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;
using headless::ReadOnlyMount;
using headless::Unwritable;
using testing::ElementsAre;

class Disk : public testing::Test {
protected:
    [[nodiscard]] std::unique_ptr<KeyValueStore> OpenStore() { return storage.Open("SaveData"); }

    // The store closes on return, so the file is complete and free for the test to change. A
    // failed ASSERT_TRUE leaves only this helper; the calling test runs on, though it is marked as
    // failed.
    void Store(const std::string& text) {
        const auto store = OpenStore();
        store->Set("user", {.bytes = text});
        ASSERT_TRUE(store->Flush());
    }

    void WriteFile(const std::string& path, std::string_view bytes) {
        ASSERT_TRUE(files.Write(WritableFolder::Data, path, bytes));
    }

    /// The bytes of a database made by `sql`.
    [[nodiscard]] std::string DatabaseWith(const char* sql) {
        const fs::path file = folder.Path() / "made.sqlite";
        sqlite3* database = nullptr;
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
        // function that returns a string.
        EXPECT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(database);
        // Read only after closing, when SQLite has finished with the file; it is then removed so
        // that a test's folder holds nothing it did not ask for.
        std::string bytes = files.Read("made.sqlite").value();
        fs::remove(file);
        return bytes;
    }

    // Declared first because storage and files are built from its path; it is therefore also
    // destroyed last.
    headless::TemporaryFolder folder;
    SqliteStorage storage{folder.Path()};
    DiskFiles files{
        {.application = folder.Path(), .data = folder.Path(), .desktop = folder.Path() / "desktop"}};
};

/// While it lives no file can grow beyond `bytes`, as on a disk that fills up in the middle of a write.
class FileSizeLimit {
public:
    // By default SIGXFSZ ends the process. Ignored, it lets the write fail with an error instead,
    // so it has to be ignored before the limit is lowered.
    explicit FileSizeLimit(rlim_t bytes) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_oldLimit);
        // Only the soft limit changes. An ordinary process cannot raise its hard limit again, so
        // lowering that one would last for the rest of the run.
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FileSizeLimit() {
        // The reverse of the constructor: the limit is lifted before the signal can be deadly
        // again.
        setrlimit(RLIMIT_FSIZE, &_oldLimit);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _oldLimit{};
};

/// While it lives, the process has a runtime folder of its own, or none.
class RuntimeFolder {
public:
    explicit RuntimeFolder(bool isThere) {
        if (const char* earlier = std::getenv(variable)) {
            // Copied at once, because the setenv() or unsetenv() below may invalidate what
            // getenv() returned.
            _earlier = earlier;
        }
        if (isThere) {
            _folder.emplace();
            setenv(variable, _folder->Path().c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

    ~RuntimeFolder() {
        // Unset and set to an empty text are different states, so the optional remembers which one
        // to bring back. This also lets two of these nest, as long as the inner one dies first.
        if (_earlier) {
            setenv(variable, _earlier->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }

    // A copy would put the variable back on its own death, while the first object still needs it
    // changed.
    RuntimeFolder(const RuntimeFolder&) = delete;
    RuntimeFolder& operator=(const RuntimeFolder&) = delete;

    // Only for an object made with isThere true; otherwise there is no folder to refer to.
    [[nodiscard]] const fs::path& Path() const { return _folder->Path(); }

private:
    static constexpr const char* variable = "XDG_RUNTIME_DIR";
    std::optional<headless::TemporaryFolder> _folder;
    std::optional<std::string> _earlier;
};

/// Holds the path's lock until it is closed, as another process would.
[[nodiscard]] int HeldAsByAnother(const fs::path& path, int flags) {
    const int descriptor = open(path.c_str(), flags | O_CLOEXEC);
    // flock() locks belong to the opening and not to the process, so this one conflicts with a
    // later open() of the same path even within the test. LOCK_NB makes a lock that is already
    // taken fail the test rather than hang it. The caller closes the descriptor.
    EXPECT_EQ(flock(descriptor, LOCK_EX | LOCK_NB), 0) << path;
    return descriptor;
}

TEST_F(Disk, OnlyFlushedValuesOutlastTheStoreAndKeepTheirBytesAndKind) {
    // The s suffix keeps the bytes from the zero onwards, where a plain literal would end. The
    // quote and the SQL would do harm if the value were pasted into a statement instead of bound
    // to it.
    const StoredValue text{.bytes = "'); DROP TABLE entries; -- \0\xFF"s};
    const StoredValue graph{.kind = StoredValue::Kind::ObjectGraph, .bytes = "\0\1\2"s};
    const auto store = OpenStore();
    store->Set("user", text);
    store->Set("old", graph);
    // An empty value is still a value: it must come back as StoredValue{}, unlike "late", which
    // comes back as nothing.
    store->Set("empty", {});
    ASSERT_TRUE(store->Flush());
    // Neither the clearing nor "late" is flushed, so the store opened next must still see the
    // three values from before.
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

    // Now the clearing reaches the disk, and "user" is gone for a new store.
    ASSERT_TRUE(store->Flush());
    EXPECT_FALSE(OpenStore()->Get("user"));
}

TEST_F(Disk, AFlushThatRunsOutOfRoomFailsAndLeavesTheEarlierOne) {
    Store("earlier");
    const auto store = OpenStore();
    const std::string large(500'000, 'x');
    store->Set("user", {.bytes = large});
    {
        // The value of 500,000 bytes cannot fit in a file held to 100,000, so the flush breaks off
        // partway through its writing.
        const FileSizeLimit limit(100'000);
        EXPECT_FALSE(store->Flush());
    }
    EXPECT_EQ(OpenStore()->Get("user")->bytes, "earlier");

    // The same store flushes again without a new Set(): a failed flush must not forget what is
    // still to be written.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(OpenStore()->Get("user")->bytes, large);
}

TEST_F(Disk, EveryDamagedStoreIsReportedAndKept) {
    Store(std::string(50'000, 'x'));
    // The value alone is longer than the 20,000 bytes kept, so the file still begins like a
    // database but lacks its later pages.
    const std::string truncated = files.Read("SaveData.sqlite")->substr(0, 20'000);
    // A sound SQLite file without the game's table, so checking that SQLite can open it is not
    // enough.
    const std::string anotherProgramsDatabase = DatabaseWith("CREATE TABLE notes (text);");

    const std::vector<std::string> damages{truncated, "not a database", anotherProgramsDatabase};
    for (const std::string& damage : damages) {
        WriteFile("SaveData.sqlite", damage);
        const auto store = OpenStore();
        EXPECT_TRUE(store->WasUnreadable());
        // Damage is reported by WasUnreadable() alone; OpenFailure() stays empty, as the damaged
        // file could be set aside and a new store begun.
        EXPECT_FALSE(store->OpenFailure());
        EXPECT_FALSE(store->Get("user"));
        // Leaves a readable store behind, which the next round overwrites with its own damage.
        EXPECT_TRUE(store->Flush());
        EXPECT_FALSE(OpenStore()->WasUnreadable());
    }
    // The numbers count up from 1 in the order of the damages, so the truncated file is damaged-1,
    // and no later one replaces an earlier one.
    for (std::size_t index = 0; index < damages.size(); ++index) {
        EXPECT_EQ(files.Read(fmt::format("SaveData.damaged-{}.sqlite", index + 1)), damages[index]);
    }
}

TEST_F(Disk, AStoreDamagedWhileTheGameRunsIsSetAsideByTheNextFlush) {
    Store("progress");
    const auto store = OpenStore();
    WriteFile("SaveData.sqlite", "not a database");

    // Nothing was set since opening, yet "progress" must be written again: the flush has to
    // restore all that the store holds, not only its latest changes.
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(OpenStore()->Get("user")->bytes, "progress");
    EXPECT_EQ(files.Read("SaveData.damaged-1.sqlite"), "not a database");
}

TEST_F(Disk, AStoreInAFolderThatTakesNoNewFileIsReadAndWrittenThereOnceItDoes) {
    // SQLite takes some of these characters in a file's name for the start of options.
    for (const std::string name : {"plain", "odd ?#%41 name"}) {
        SCOPED_TRACE(name);
        const fs::path place = folder.Path() / name;
        fs::create_directory(place);
        SqliteStorage storageThere(place);
        {
            // Closed at the end of this block, before the folder stops taking files, so the store
            // below opens without another connection beside it.
            const auto earlier = storageThere.Open("SaveData");
            earlier->Set("user", {.bytes = "progress"});
            ASSERT_TRUE(earlier->Flush());
        }

        std::unique_ptr<KeyValueStore> store;
        {
            const Unwritable unwritable(place);
            ASSERT_TRUE(unwritable.IsUnwritable());
            store = storageThere.Open("SaveData");
            EXPECT_FALSE(store->WasUnreadable());
            EXPECT_EQ(store->Get("user"), StoredValue{.bytes = "progress"});
            // The reason names the folder and not the file, since it is the folder that refuses.
            // Both flags stay false: the disk is not full, and the values were read.
            const StoreFailure refused{.reason = place.string() + ": " + unwritable.Cause()};
            EXPECT_EQ(store->OpenFailure(), refused);

            store->Set("user", {.bytes = "more"});
            EXPECT_FALSE(store->Flush());
            EXPECT_EQ(store->FlushFailure(), refused);
        }
        // The same store, without being opened again, writes the change that was refused a moment
        // ago.
        EXPECT_TRUE(store->Flush());
        EXPECT_FALSE(store->FlushFailure());
        EXPECT_EQ(storageThere.Open("SaveData")->Get("user"), StoredValue{.bytes = "more"});
        for (const auto& entry : fs::directory_iterator(place)) {
            // A file set aside, such as SaveData.damaged-1.sqlite, would not match: a folder that
            // refuses must not be taken for a damaged store.
            EXPECT_THAT(entry.path().filename().string(), testing::StartsWith("SaveData.sqlite"));
        }
    }
}

TEST_F(Disk, AStoreOnADiskThatTakesNoWritesIsReadAndTheDiskIsNamed) {
    ASSERT_TRUE(headless::EnterOwnMounts());
    Store("progress");
    // Declared outside the block so that it outlives the read-only mount and can flush once the
    // disk takes writes again.
    std::unique_ptr<KeyValueStore> store;
    {
        const ReadOnlyMount readOnly(folder.Path());
        ASSERT_TRUE(readOnly.IsMounted());
        store = OpenStore();
        EXPECT_EQ(store->Get("user"), StoredValue{.bytes = "progress"});
        const StoreFailure refused{.reason = folder.Path().string() + ": " + ReadOnlyMount::Cause()};
        EXPECT_EQ(store->OpenFailure(), refused);
        store->Set("user", {.bytes = "more"});
        EXPECT_FALSE(store->Flush());
        EXPECT_EQ(store->FlushFailure(), refused);
    }
    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(OpenStore()->Get("user"), StoredValue{.bytes = "more"});
}

TEST_F(Disk, ASaveFileThatRefusesInAFolderThatAllowsIsNamedItself) {
    Store("progress");
    const fs::path file = folder.Path() / "SaveData.sqlite";
    const Unwritable unwritable(file);
    ASSERT_TRUE(unwritable.IsUnwritable());
    const auto store = OpenStore();
    EXPECT_EQ(store->Get("user"), StoredValue{.bytes = "progress"});
    store->Set("user", {.bytes = "more"});
    EXPECT_FALSE(store->Flush());
    // Here the folder would take new files, so the reason has to name the file; naming the folder
    // would send the player to the wrong permissions.
    EXPECT_EQ(store->FlushFailure(), StoreFailure{.reason = file.string() + ": " + unwritable.Cause()});
}

TEST_F(Disk, AStoreHeldByAnotherConnectionIsNotBlamedOnALeftoverError) {
    Store("earlier");
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / "SaveData.sqlite").c_str(), &holder), SQLITE_OK);
    // The other connection holds its lock from before the store is opened until after the flush
    // has failed.
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto store = OpenStore();
    store->Set("user", {.bytes = "more"});
    // A leftover from some earlier call. SQLite's busy result has nothing to do with errno, so a
    // reason that consulted it here would wrongly tell of a full disk.
    errno = ENOSPC;
    EXPECT_FALSE(store->Flush());
    sqlite3_close(holder);
    const std::optional<StoreFailure> failure = store->FlushFailure();
    ASSERT_TRUE(failure);
    EXPECT_FALSE(failure->isDiskFull);
    EXPECT_THAT(failure->reason, testing::Not(testing::HasSubstr("No space left")));
    EXPECT_THAT(failure->reason, testing::EndsWith(sqlite3_errstr(SQLITE_BUSY)));
}

TEST_F(Disk, ADataFolderServesOneGameAtATime) {
    const fs::path path = folder.Path() / "new" / "wickerlore";
    {
        const DataFolder first(path);
        // Both levels were missing, and each one that is made is open to its owner alone, not just
        // the last.
        for (const fs::path& made : {folder.Path() / "new", path}) {
            EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
        }
        // The second object is made inside the lambda so that the matcher can catch what its
        // constructor throws.
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr("already running")));
    }
    // The first has died with its block, and the folder is free again at once.
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_TRUE(fs::is_empty(path)) << "The lock needs no file";

    WriteFile("a-file", "");
    fs::create_directory(folder.Path() / "closed");
    const Unwritable closed(folder.Path() / "closed");
    ASSERT_TRUE(closed.IsUnwritable());
    // The first path is a file where a folder is needed. The second lies two missing levels below
    // a folder that takes nothing new, and the message must still name the whole path asked for.
    const std::vector<std::pair<fs::path, std::string>> refusals{
        {folder.Path() / "a-file", fmt::format("cannot be opened ({}).", std::strerror(ENOTDIR))},
        {folder.Path() / "closed/new/wickerlore", "cannot be written to."},
    };
    for (const auto& refusal : refusals) {
        EXPECT_THAT([&] { DataFolder{refusal.first}; },
                    testing::ThrowsMessage<StartupError>(
                        testing::HasSubstr(refusal.first.string() + " " + refusal.second)));
    }
}

TEST_F(Disk, ADataFolderThatTakesNoWritesIsHeldAllTheSame) {
    ASSERT_TRUE(headless::EnterOwnMounts());
    const fs::path path = folder.Path() / "data";
    fs::create_directory(path);
    for (const bool isDisk : {true, false}) {
        SCOPED_TRACE(isDisk ? "a read-only disk" : "a folder that takes no new file");
        // At most one of these is filled in each round, and it is undone at the round's end. The
        // DataFolder is declared after them, so it lets go of the folder first.
        std::optional<ReadOnlyMount> readOnly;
        std::optional<Unwritable> unwritable;
        ASSERT_TRUE(isDisk ? readOnly.emplace(path).IsMounted() : unwritable.emplace(path).IsUnwritable());

        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr("already running")));
    }
}

TEST_F(Disk, AnyoneWhoMayOpenADataFolderCannotHoldItAgainstThePlayer) {
    const fs::path path = folder.Path() / "data";
    fs::create_directory(path);
    // Others may open the folder, and being able to open it is all that flock() asks, so a lock on
    // the folder itself proves nothing about who runs the game.
    fs::permissions(path, fs::perms(0755));
    const RuntimeFolder runtime(true);
    const int other = HeldAsByAnother(path, O_RDONLY | O_DIRECTORY);
    {
        // Must succeed although the folder's own lock is taken. The second copy is refused all the
        // same, because the two meet at a lock in the runtime folder.
        const DataFolder first(path);
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr("already running")));
        const std::vector<fs::directory_entry> locks{fs::directory_iterator(runtime.Path()), {}};
        // One file for both attempts: the second copy has to arrive at the same lock as the first,
        // or it would not be kept out.
        ASSERT_EQ(locks.size(), 1);
        EXPECT_EQ(locks[0].status().permissions(), fs::perms(0600));
    }
    close(other);
    EXPECT_TRUE(fs::is_empty(path));

    // A copy started without a runtime folder holds the folder itself: where only the player may open it,
    // that is a copy of theirs.
    fs::permissions(path, fs::perms(0700));
    std::optional<DataFolder> withoutRuntimeFolder;
    {
        // Lives only while the copy is made. Afterwards the variable points to the runtime folder
        // again, so the second copy finds its lock there free and must also notice that the folder
        // is held.
        const RuntimeFolder none(false);
        withoutRuntimeFolder.emplace(path);
    }
    EXPECT_THAT([&] { DataFolder second(path); },
                testing::ThrowsMessage<StartupError>(testing::HasSubstr("already running")));
}

TEST_F(Disk, TheLockFileOfAnEarlierVersionStillKeepsASecondCopyOut) {
    const fs::path path = folder.Path() / "data";
    WriteFile("data/lock", "");
    const int earlier = HeldAsByAnother(path / "lock", O_RDWR);
    // The lock file counts whichever way the new copy would take its own lock.
    for (const bool hasRuntimeFolder : {false, true}) {
        SCOPED_TRACE(hasRuntimeFolder ? "with a runtime folder" : "without");
        const RuntimeFolder runtime(hasRuntimeFolder);
        EXPECT_THAT([&] { DataFolder second(path); },
                    testing::ThrowsMessage<StartupError>(testing::HasSubstr("already running")));
    }
    close(earlier);
    // It is the lock that keeps a copy out, not the file: one left lying there stops nobody, and
    // it is neither removed nor written to.
    EXPECT_NO_THROW(DataFolder{path});
    EXPECT_EQ(files.Read("data/lock"), "");
}

TEST_F(Disk, ADataFolderMakesPrivateOnlyTheGamesOwnFilesAndFollowsNoLink) {
    // A folder of the player's, copied back from a backup with the modes of a lax umask.
    struct Case {
        // For the game's own files the mode after is the mode before without the rights of group
        // and others: 0644 becomes 0600, and 0444 becomes 0400 without gaining a right to write.
        std::string name;
        fs::perms before;
        fs::perms after;
    };
    const std::vector<Case> cases{
        // The game's own lose what others may do; the owner's rights stay as they were.
        {"SaveData.sqlite", fs::perms(0644), fs::perms(0600)},
        {"SaveData.sqlite-wal", fs::perms(0666), fs::perms(0600)},
        {"SaveData.damaged-2.sqlite-journal", fs::perms(0644), fs::perms(0600)},
        {"unreadable-save-0a1b2c3d.bak", fs::perms(0444), fs::perms(0400)},
        {"analytics.jsonl", fs::perms(0640), fs::perms(0600)},
        {"lock", fs::perms(0222), fs::perms(0200)},
        // The player's keep theirs, however close their names come.
        {"run-me.sh", fs::perms(0755), fs::perms(0755)},
        {"read-only.txt", fs::perms(0444), fs::perms(0444)},
        {"SaveData.sqlite.txt", fs::perms(0644), fs::perms(0644)},
        {"SaveData.damaged-x.sqlite", fs::perms(0644), fs::perms(0644)},
        {"unreadable-save-notes.bak", fs::perms(0644), fs::perms(0644)},
        {"saves/SaveData.sqlite", fs::perms(0644), fs::perms(0644)},
        {"saves", fs::perms(0755), fs::perms(0755)},
    };
    const fs::path path = folder.Path() / "games";
    fs::create_directories(path / "saves");
    WriteFile("outside", "");
    fs::permissions(folder.Path() / "outside", fs::perms(0644));
    // The link bears a log's name but leads out of the folder. Changing a mode through it would
    // change the player's file at the other end.
    fs::create_symlink(folder.Path() / "outside", path / "analytics.jsonl.old");
    for (const Case& entry : cases) {
        // "saves" is already there as a folder and only has its mode set. The modes come after the
        // writing, since a file of mode 0444 could not be written and the umask would alter a mode
        // given earlier.
        if (!fs::exists(path / entry.name)) {
            WriteFile("games/" + entry.name, "x");
        }
        fs::permissions(path / entry.name, entry.before);
    }
    fs::permissions(path, fs::perms(0755));

    const DataFolder data(path);
    for (const Case& entry : cases) {
        EXPECT_EQ(fs::status(path / entry.name).permissions(), entry.after) << entry.name;
    }
    EXPECT_EQ(fs::status(path).permissions(), fs::perms(0755)) << "The folder is the player's";
    EXPECT_EQ(fs::status(folder.Path() / "outside").permissions(), fs::perms(0644))
        << "A link's file is not ours";
}

TEST_F(Disk, TheGamesOwnDataFolderIsMadePrivateButNotThroughALink) {
    const fs::path own = folder.Path() / "wickerlore";
    const fs::path elsewhere = folder.Path() / "elsewhere";
    for (const fs::path& path : {own, elsewhere}) {
        fs::create_directory(path);
        fs::permissions(path, fs::perms(0755));
    }
    fs::create_directory_symlink(elsewhere, folder.Path() / "linked");

    // The second argument asks for the folder itself to be made private: 0755 becomes 0700 here,
    // where the test before, without it, expects 0755 to stay.
    EXPECT_NO_THROW(DataFolder(own, true));
    // Reached through a link the folder is still accepted, but its mode is left alone.
    EXPECT_NO_THROW(DataFolder(folder.Path() / "linked", true));
    EXPECT_EQ(fs::status(own).permissions(), fs::perms(0700));
    EXPECT_EQ(fs::status(elsewhere).permissions(), fs::perms(0755));
}

TEST_F(Disk, FilesAreListedDeepAndSortedThroughALinkedFolder) {
    WriteFile("baked/sounds/b.mp3", "b");
    WriteFile("baked/sounds/a/z.mp3", "");
    fs::create_directory_symlink(folder.Path() / "baked", folder.Path() / "assets");

    // The names keep the path that was asked for, assets and not baked, and are sorted as whole
    // paths, so a/z.mp3 comes before b.mp3.
    EXPECT_THAT(files.List("assets/"), ElementsAre("assets/sounds/a/z.mp3", "assets/sounds/b.mp3"));
    // A path to a file lists that file, and one that leads nowhere gives an empty list rather than
    // an error.
    EXPECT_THAT(files.List("assets/sounds/b.mp3"), ElementsAre("assets/sounds/b.mp3"));
    EXPECT_THAT(files.List("assets/music"), ElementsAre());
    // An empty file reads as an empty text, while a folder reads as nothing; callers can tell the
    // two apart.
    EXPECT_EQ(files.Read("assets/sounds/a/z.mp3"), "");
    EXPECT_FALSE(files.Read("assets/sounds"));
}

TEST_F(Disk, NoPathLeavesItsFolder) {
    // Makes the desktop folder exist, so that desktop/../secret would really lead to the secret if
    // the path were simply handed to the system.
    WriteFile("desktop/keep", "");
    WriteFile("secret", "s");
    // The second path is absolute and would replace the folder when joined to it. The third holds
    // a zero byte, at which a C call would stop and open "secret" under a name that seems to end
    // in .png.
    for (const std::string& path :
         {"desktop/../secret"s, (folder.Path() / "secret").string(), "secret\0.png"s}) {
        EXPECT_FALSE(files.Read(path)) << path;
        EXPECT_FALSE(files.Exists(path)) << path;
    }
    // The desktop folder lies inside the data folder, so this path would reach the same secret;
    // the read that follows shows it unchanged.
    EXPECT_FALSE(files.Write(WritableFolder::Desktop, "../secret", "changed"));
    EXPECT_EQ(files.Read("secret"), "s");
}

} // namespace
} // namespace desktop
} // namespace platform
