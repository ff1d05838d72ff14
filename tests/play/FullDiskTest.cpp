/*
 * Runs the game against storage that refuses to be written and checks what the player is told,
 * what stays stored and whether saving resumes afterwards. FullDisk and UnusableFolder create the
 * trouble on construction and end it on destruction, so the block a test opens around them decides
 * which saves fail. PlayAndSave supplies those saves and collects the pop-up texts, which the
 * tests then count to see that a notice comes once instead of on each save. Two further tests grow
 * the record beyond SafeJson::maxBytes and expect the game to keep saving and uploading.
 */
#include "core/App.h"
#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "player/UserData.h"
#include "support/platform/Doubles.h"
#include "support/platform/Unwritable.h"
#include "support/play/Player.h"
#include "support/play/StandInAccount.h"
#include "support/server/AccountServer.h"

#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <optional>

namespace wickerlore::play {
namespace {

using platform::headless::ReadOnlyMount;
using platform::headless::Unwritable;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// Only a full disk asks for room.
constexpr const char* message = "free up some space on your device";

/// While it lives, the system refuses every write beyond the first `bytes` of a file.
class FullDisk {
public:
    // Ignoring SIGXFSZ has to come before the limit: by default that signal ends the process,
    // whereas once it is ignored, a write past the limit fails with an error the game can handle.
    explicit FullDisk(rlim_t bytes) : _signalHandler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &_before);
        // Only the soft limit drops. The hard one keeps its value, because an unprivileged process
        // could not raise it again and the destructor could then not restore the old state.
        const rlimit limit{.rlim_cur = bytes, .rlim_max = _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    // The limit goes back before the signal handler, so that no write can meet the small limit
    // while SIGXFSZ has its former effect. Both settings belong to the whole process, not just to
    // the player under test.
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _signalHandler);
    }

private:
    void (*_signalHandler)(int);
    rlimit _before{};
};

/// Plays and saves a few times. Gives the texts of the pop-ups on the way.
std::vector<std::string> PlayAndSave(Player& player) {
    // The texts of the three rounds go into one list, so a caller that expects a notice once is
    // also checking that the second and third failing saves stay silent.
    std::vector<std::string> texts;
    for (int round = 0; round < 3; ++round) {
        player.TapScene(2);
        // Going to the background is what makes the game save. Coming back lets the next round's
        // taps count.
        player.Deactivate();
        player.Activate();
        std::ranges::copy(player.DismissAll(), std::back_inserter(texts));
    }
    return texts;
}

TEST(FullDisk, TheMessageShowsOnceAndTheStoredSaveIsIntactWhereverTheWriteFails) {
    // The limits move the point of failure: at 0 the first byte is refused, while at 70'000 much
    // of a file is written before the error. The referrer alone adds 100'000 characters, so the
    // grown record does not fit under the largest limit either.
    for (const rlim_t room : {0, 600, 9'000, 30'000, 70'000}) {
        SCOPED_TRACE(room);
        Player player(ReturningPlayer());
        // Taken as text before anything fails, so that the comparison at the end covers the whole
        // record.
        const std::string stored = UserData::SerializeUserData(player.Stored());
        // The record has grown, so that the last of the cases fails only when the store's file must.
        UserData::User().appVars.analyticsReferrer.assign(100'000, 'x');
        std::vector<std::string> texts;
        {
            const FullDisk disk(room);
            texts = PlayAndSave(player);
            // Quitting inside the block puts the last save under the limit as well. Outside it,
            // that save would find room and replace the stored record.
            player.Quit();
        }
        EXPECT_THAT(texts, Contains(HasSubstr(message)).Times(1));
        EXPECT_EQ(UserData::SerializeUserData(player.Stored()), stored);
    }
}

// The limit stops writes but not reads, so the game can still load its save on a disk with no
// room. What was earned meanwhile lives in memory until the block ends, and must reach the store
// after that.
TEST(FullDisk, TheGameStartsOnOneAndSavesAgainOnceThereIsRoom) {
    UserStructure save = ReturningPlayer();
    save.appVars.gems = 7;
    Player player(save);
    player.Quit();
    std::vector<std::string> texts;
    {
        const FullDisk disk(0);
        // Pop-ups from the start and from the three rounds are counted together: a notice at the
        // start uses up the one that is expected.
        player.Restart();
        player.WaitForMain();
        texts = player.DismissAll();
        std::ranges::copy(PlayAndSave(player), std::back_inserter(texts));
    }
    EXPECT_THAT(texts, Contains(HasSubstr(message)).Times(1));

    const double money = player.Money();
    player.ComeBackAfter(0);
    // Without this, the next check would also pass if both amounts were 0.
    EXPECT_GT(money, 0);
    EXPECT_EQ(player.Money(), money);
    EXPECT_EQ(player.Vars().gems, 7);
}

TEST(GrownSave, LeavesOutWhatIsNotTheGamesOwnAndKeepsSaving) {
    Player player(ReturningPlayer());
    // The value brings its own quotation marks, which makes it a JSON string of maxBytes + 2
    // characters. This one key therefore takes the record past the limit, whatever else is in it.
    UserData::User().appVars.unknownKeys["filler"] = '"' + std::string(SafeJson::maxBytes, 'x') + '"';
    // A small unknown key next to the huge one shows that the game drops what does not fit and not
    // unknown keys in general.
    UserData::User().appVars.unknownKeys["note"] = "1";
    const double money = player.Money();

    const std::vector<std::string> texts = PlayAndSave(player);
    EXPECT_THAT(texts, Not(Contains(HasSubstr("too large to save"))));
    EXPECT_THAT(texts, Not(Contains(HasSubstr(message))));
    EXPECT_GT(player.Money(), money);
    player.Quit();
    UserStructure stored = player.Stored();
    EXPECT_GT(play::Hero(stored).currencies.mainCurrency.Value(), money);
    EXPECT_THAT(stored.appVars.unknownKeys, testing::ElementsAre(testing::Pair("note", "1")));
}

/// Plays, saves and checks whether that save reached the stand-in as an upload.
void ExpectUpload(Player& player, standin::AccountServer& server, bool expected) {
    // Throws away earlier requests, so that an upload from before this call cannot be taken for a
    // new one.
    std::ignore = server.TakeRequests();
    // Waits one second longer than the upload limit, so that an upload made shortly before does
    // not hold this one back.
    player.Wait(App::pelmoraUploadSaveDataLimitInSeconds + 1);
    player.Deactivate();
    player.Activate();
    player.Wait(1);
    const auto requests = server.TakeRequests();
    const bool uploaded = std::ranges::any_of(
        requests, [](const standin::ReceivedRequest& request) { return request.fields.at("r") == "Upload"; });
    EXPECT_EQ(uploaded, expected);
}

TEST(GrownSave, IsStillUploaded) {
    standin::AccountServer server;
    UserStructure save = ReturningPlayer();
    // The right-hand side is complete before it is assigned, so uniqueDeviceCode still reads the
    // save's old value here. Left out, it would be reset with the rest of the struct.
    save.pelmora = {.uniqueID = "u1",
                    .accountID = "1",
                    .email = "wren@example.com",
                    .password = std::string(32, 'a'),
                    .uniqueDeviceCode = save.pelmora.uniqueDeviceCode};
    server.Edit([&](standin::AccountService& service) {
        service.time = static_cast<std::int64_t>(startOfPlay);
        service.accounts[save.pelmora.email] = StandInAccount(save.pelmora);
    });
    Player player(save, {.device = {.launch = {.accountHost = server.Host(), .caFile = server.CaFile()}}});
    // An upload with the ordinary record first proves that login and connection work, so a failure
    // of the second call points to the record's size.
    ExpectUpload(player, server, true);

    UserData::User().appVars.unknownKeys["filler"] = '"' + std::string(SafeJson::maxBytes, 'x') + '"';
    ExpectUpload(player, server, true);
    player.DismissAll();
}

// Overlapping matches count, because the search resumes one character after the last hit: "aa" is
// found twice in "aaa". An empty part matches at each position and at the end, which gives the
// length plus one.
std::size_t CountOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

/// A folder that takes no writes, as a read-only disk or a folder that takes no new file leaves it, while it
/// lives.
class UnusableFolder {
public:
    UnusableFolder(const std::filesystem::path& folder, bool isDisk) {
        if (isDisk) {
            _isUnusable = _readOnly.emplace(folder).IsMounted();
            _reason = folder.string() + ": " + ReadOnlyMount::Cause();
        } else {
            _isUnusable = _unwritable.emplace(folder).IsUnwritable();
            _reason = folder.string() + ": " + _unwritable->Cause();
        }
    }

    [[nodiscard]] bool IsUnusable() const { return _isUnusable; }
    /// What the player is told of it.
    [[nodiscard]] const std::string& Reason() const { return _reason; }

private:
    // Just one of the two is filled, depending on isDisk. The folder's condition lasts as long as
    // that object, so an UnusableFolder must outlive the steps that are meant to fail.
    std::optional<ReadOnlyMount> _readOnly;
    std::optional<Unwritable> _unwritable;
    bool _isUnusable = false;
    std::string _reason;
};

TEST(UnusableFolder, TheGameGoesOnFromItsSaveSaysOnceWhyAndSavesThereOnceTheFolderAllowsIt) {
    ASSERT_TRUE(platform::headless::EnterOwnMounts());
    for (const bool isDisk : {true, false}) {
        SCOPED_TRACE(isDisk ? "a read-only disk" : "a folder that takes no new file");
        UserStructure save = ReturningPlayer(3);
        save.appVars.gems = 7;
        Player player(save);
        // The save must be on the disk before the folder is closed to writes, since the restart
        // below loads it from there.
        player.Quit();
        const std::filesystem::path folder = player.Device().DataFolder();
        std::vector<std::string> texts;
        std::string reason;
        {
            const UnusableFolder unusable(folder, isDisk);
            ASSERT_TRUE(unusable.IsUnusable());
            // Copied, because the object that holds the text is gone when the checks run.
            reason = unusable.Reason();
            player.Restart();
            player.WaitForMain();
            texts = player.DismissAll();
            std::ranges::copy(PlayAndSave(player), std::back_inserter(texts));
        }
        EXPECT_THAT(texts, Contains(HasSubstr(reason)).Times(1));
        EXPECT_THAT(texts, Not(Contains(HasSubstr("couldn't read"))));
        EXPECT_THAT(texts, Not(Contains(HasSubstr(message))));
        // The log is held to the same rule as the pop-ups: one line for the cause, however many
        // saves fail.
        EXPECT_EQ(CountOf(player.Device().Log().text, reason), 1);
        EXPECT_EQ(player.Vars().gems, 7);
        EXPECT_EQ(player.Vars().currentChapter, 3);

        const double money = player.Money();
        EXPECT_GT(money, 0);
        player.ComeBackAfter(0);
        EXPECT_EQ(player.Money(), money);
        EXPECT_EQ(player.Vars().gems, 7);
        // A folder that refuses writes says nothing against the save inside it, so the game must
        // not have set a file aside as damaged.
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("damaged")));
        }
    }
}

TEST(UnusableFolder, ThatWasToldDoesNotKeepALaterFullDiskFromBeingTold) {
    // Nor does a failure whose cause the device does not say, which is told in the same words.
    Player player(ReturningPlayer());
    player.Quit();
    std::vector<std::string> texts;
    std::string reason;
    {
        const UnusableFolder unusable(player.Device().DataFolder(), false);
        ASSERT_TRUE(unusable.IsUnusable());
        reason = unusable.Reason();
        player.Restart();
        player.WaitForMain();
        texts = player.DismissAll();
    }
    auto& storage = player.Device().Storage();
    // Flushes fail here without giving a cause. Both flags are cleared again before the disk fills
    // up, so that the last three rounds fail from the limit alone.
    storage.flushesFail = storage.failuresHaveNoCause = true;
    std::ranges::copy(PlayAndSave(player), std::back_inserter(texts));
    storage.flushesFail = storage.failuresHaveNoCause = false;
    {
        const FullDisk disk(0);
        std::ranges::copy(PlayAndSave(player), std::back_inserter(texts));
    }
    EXPECT_THAT(texts, Contains(HasSubstr(reason)).Times(1));
    // One notice is for the three rounds with failing flushes and one for the three on the full
    // disk. The folder's own reason, told at the start, counts separately.
    EXPECT_THAT(texts, Contains(HasSubstr(message)).Times(2));
}

} // namespace
} // namespace wickerlore::play
