/*
 * Drives the game as a player would, through its account form and pop-ups, against a local account
 * server, and checks what comes of it. A typical test sets up the server's account with Edit,
 * builds a Player on a Folder, acts, and then compares the screen texts, the stored save, the
 * server's accounts and the requests received. Taking the requests also empties the server's list,
 * so tests take and drop them just before the step they want to watch. App::State() and
 * UserData::User() are reached without naming a player, and no test keeps two players alive at
 * once. A Folder is declared before the Player that writes to it, so that it is removed after the
 * player is gone.
 */
#include "core/App.h"
#include "core/AppState.h"
#include "core/UFS.h"
#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "model/tables/Data.h"
#include "online/PelmoraProtocol.h"
#include "player/UserData.h"
#include "support/model/RecordRules.h"
#include "support/platform/Doubles.h"
#include "support/play/Player.h"
#include "support/server/AccountServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

namespace wickerlore::play {
namespace {

using standin::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

constexpr const char* playerEmail = "wren@example.com";
constexpr const char* typedPassword = "Tallow-and-Thyme7";

/// A data folder of its own for each device, kept between its runs.
struct Folder {
    // The process ID in the name keeps test processes that run side by side apart. Within one
    // process the name alone tells folders apart, so two that are alive together need different
    // names.
    explicit Folder(const std::string& name)
        : path(std::filesystem::temp_directory_path() /
               fmt::format("wickerlore-account-{}-{}", name, ::getpid())) {
        // A process ID can come round again, so whatever an earlier process left under the same
        // path is cleared before the folder is made.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    // The folder goes with its scope. A second Player on the same Folder therefore finds what the
    // first one saved, while a new Folder of the same name starts empty.
    ~Folder() { std::filesystem::remove_all(path); }

    /// Every byte of every file in the folder.
    [[nodiscard]] std::string Contents() const {
        // The files are joined in whatever order the directory iterator gives, with nothing
        // between them. The result suits a search for text that must not be there, and not a
        // comparison of the whole.
        std::string all;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
            if (entry.is_regular_file()) {
                // Binary mode keeps the bytes as they are on disk, so a search sees exactly what
                // was written.
                std::ifstream file(entry.path(), std::ios::binary);
                all += std::string(std::istreambuf_iterator<char>(file), {});
            }
        }
        return all;
    }

    std::filesystem::path path;
};

/// The stand-in, on the clock at which scenarios start, so that the game's time is the device's.
struct StandIn : standin::AccountServer {
    // A test that needs another clock sets the service's time again after this, as the one with a
    // time of 5 does.
    StandIn() {
        Edit([](standin::AccountService& service) { service.time = static_cast<std::int64_t>(startOfPlay); });
    }
};

// Ties a device to one server and one folder: the host to call, the certificate authority file by
// which to accept it, and where to keep data. Callers that need more, such as Facebook, change the
// returned options before they build the Player.
DriverOptions Against(const standin::AccountServer& server, const Folder& folder,
                      std::string mode = "Release") {
    return {.device = {.launch = {.dataFolder = folder.path,
                                  .accountHost = server.Host(),
                                  .caFile = server.CaFile()}},
            .mode = std::move(mode)};
}

// Returns as soon as one of three things shows: the log-in form, the log-out button of a logged-in
// player, or the offline pop-up. It doesn't say which, so the caller has to know what state the
// game is in before it goes on.
void OpenAccountForm(Player& player) {
    player.Open(ScreenName::MoreOptions);
    player.ScrollTo(UFS::Out("pelmora"));
    player.TapOn(UFS::Out("pelmora"));
    player.WaitUntil([&] {
        return player.Sees(UFS::Out("pelmora_log_in")) || player.Sees(UFS::Out("pelmora_log_out")) ||
               player.Sees("Unable to connect to Pelmora.");
    });
}

/// Types into the form's inputs, found by what they show while empty.
void FillIn(Player& player, std::string_view placeholder, std::string_view text) {
    // Choosing the input gives it the typing that follows. An input that already holds text no
    // longer shows its placeholder and can't be found this way.
    player.Choose(placeholder);
    player.Type(text);
}

// Presses the log-in button and returns without waiting for the answer, since callers expect
// different ones: a welcome, an error or a question about the device.
void LogInThroughForm(Player& player, const std::string& email = playerEmail) {
    OpenAccountForm(player);
    // After an earlier try the form may already hold an address. Its placeholder is then missing,
    // and FillIn would look for it in vain. The password is typed each time.
    if (player.Sees(UFS::Out("email"))) {
        FillIn(player, UFS::Out("email"), email);
    }
    FillIn(player, UFS::Out("password"), typedPassword);
    player.Choose(UFS::Out("pelmora_log_in"));
}

// The same button is pressed twice. The first press brings up the input that confirms the
// password, and the second one sends the sign-up. The caller waits for the outcome.
void SignUpThroughForm(Player& player) {
    OpenAccountForm(player);
    FillIn(player, UFS::Out("email"), playerEmail);
    FillIn(player, UFS::Out("password"), typedPassword);
    player.Snap("account-form");
    player.Choose(UFS::Out("pelmora_create_free_account"));
    FillIn(player, UFS::Out("confirm_password"), typedPassword);
    player.Snap("account-confirm");
    player.Choose(UFS::Out("pelmora_create_free_account"));
}

using Names = std::set<std::string>;

/// The field names of each request of the operation, in the order sent.
std::vector<Names> FieldsOf(const std::vector<standin::ReceivedRequest>& requests,
                            std::string_view operation) {
    // Keeps names and drops values, so that tests can state exactly which fields an operation
    // sends. Each set is sorted, so the order of fields within a request doesn't matter, while the
    // order of the requests does.
    std::vector<Names> found;
    for (const standin::ReceivedRequest& request : requests) {
        // at() throws when a request has no "r", so a request without an operation ends the test
        // instead of being passed over.
        if (request.fields.at("r") == operation) {
            Names names;
            for (const auto& [name, value] : request.fields) {
                names.insert(name);
            }
            found.push_back(std::move(names));
        }
    }
    return found;
}

// Uses the game's own digest function. Tests that compare against this show that the digest is
// sent and stored in the right places, not how it is computed.
std::string Digest() {
    return PelmoraAPI::PasswordDigest(typedPassword);
}

/// The account that the service keeps for the player, on the device that `save` names.
standin::Account AccountOf(const UserStructure& save, std::string appVars) {
    // The account takes its device code from the save, so a player started from that save is on
    // the account's active device and isn't asked to take it over. The address, the IDs and the
    // password are the ones LoggedIn uses, when that is given Digest().
    return {.uniqueID = "u1",
            .accountID = "1",
            .email = playerEmail,
            .password = Digest(),
            .uniqueDeviceCode = save.pelmora.uniqueDeviceCode,
            .appVars = std::move(appVars)};
}

/// The save text of a whole game state, as the service keeps an uploaded one.
std::string StateText(const AppVars& vars) {
    return SafeJson::Dump(RecordJson::Write(vars));
}

/// The game state of a new game that has `gems`.
std::string StateWithGems(double gems) {
    // All but the gems keep the defaults of a new AppVars, so the gems are what tells this state
    // from a ReturningPlayer's.
    AppVars vars;
    vars.gems = gems;
    return StateText(vars);
}

/// A player logged in on this device, with `digest` kept as their password.
UserStructure LoggedIn(const std::string& digest) {
    UserStructure save = ReturningPlayer();
    // The assignment replaces the whole account record, so the device code has to be carried over
    // by hand. The right side is built in full before it is assigned, which is why it can still
    // read the old code.
    save.pelmora = {.uniqueID = "u1",
                    .accountID = "1",
                    .email = playerEmail,
                    .password = digest,
                    .uniqueDeviceCode = save.pelmora.uniqueDeviceCode};
    return save;
}

// Three runs on two devices: the first signs up and plays, the second logs in and takes the
// account over, and the first starts again to find itself logged out.
TEST(Account, ASignUpFollowsTheGameToASecondDeviceWhichTakesItOver) {
    StandIn server;
    const Folder first("first");
    const Folder second("second");

    double money = 0;
    {
        // The player lives in a block of its own, so that this run is over before the second
        // device starts.
        Player player(ReturningPlayer(), Against(server, first));
        const double scrolls = player.Vars().magicScrolls;
        SignUpThroughForm(player);
        player.WaitFor(UFS::Out("pelmora_logged_in_and_registered", {playerEmail}));
        player.Snap("account-registered");
        player.DismissAll();
        // Signing up pays 10 magic scrolls. They also serve as a mark further down: a second
        // device that shows them got them from the account.
        EXPECT_EQ(player.Vars().magicScrolls, scrolls + 10);
        ASSERT_EQ(server.Service().accounts.count(playerEmail), 1U);
        EXPECT_EQ(server.Service().accounts.at(playerEmail).password, Digest());

        player.Open(ScreenName::Game);
        // The taps change the money, so that the second device has something to receive beyond
        // what a fresh ReturningPlayer has. The amount is read before the quit and compared there.
        player.TapScene(25);
        money = player.Money();
        player.Quit();
    }
    // Quitting uploads the game, so the account's state is read only after it.
    const std::string uploaded = server.Service().accounts.at(playerEmail).appVars;
    EXPECT_THAT(uploaded,
                HasSubstr(fmt::format("\"magicScrolls\":{}", ReturningPlayer().appVars.magicScrolls + 10)));

    {
        UserStructure elsewhere = ReturningPlayer();
        // A code other than the account's is what makes the service answer that the device
        // changed. Without this line the second device would have the same code as the first, and
        // there would be nothing to take over.
        elsewhere.pelmora.uniqueDeviceCode = std::string(32, 'e');
        Player player(elsewhere, Against(server, second));
        (void)server.TakeRequests();
        LogInThroughForm(player);
        player.WaitFor(UFS::Out("pelmora_device_changed"));
        player.Snap("account-device-changed");
        // Confirming sends a second download. It is the one that moves the account to this device.
        player.Choose(UFS::Out("pelmora_confirm_log_in"));
        player.WaitFor(UFS::Out("pelmora_logged_in", {playerEmail}));
        player.DismissAll();
        player.WaitForMain();
        EXPECT_EQ(player.Money(), money);
        EXPECT_EQ(player.Vars().magicScrolls, ReturningPlayer().appVars.magicScrolls + 10);
        // The service now names the second device as the active one, which is what the first
        // device runs into on its next start.
        EXPECT_EQ(server.Service().accounts.at(playerEmail).uniqueDeviceCode, App::State().uniqueDeviceCode);
        const std::vector<standin::ReceivedRequest> requests = server.TakeRequests();
        // The question and the confirmed takeover send the same field names, so names alone can't
        // tell them apart.
        EXPECT_THAT(FieldsOf(requests, "Download"), ElementsAre(Names{"r", "e", "p", "udc", "uudc", "fid"},
                                                                Names{"r", "e", "p", "udc", "uudc", "fid"}));
        // Of the two downloads, one must have "uudc" set to "true": the confirmed one. It carries
        // the digest and, with no Facebook profile in play, a "fid" of "0". A count of 2 would
        // mean that the game had taken the device over before the player agreed.
        const auto downloads = std::count_if(requests.begin(), requests.end(), [](const auto& request) {
            return request.fields.at("r") == "Download" && request.fields.at("uudc") == "true" &&
                   request.fields.at("p") == Digest() && request.fields.at("fid") == "0";
        });
        EXPECT_EQ(downloads, 1);
        player.Quit();
    }

    // The first device's next start finds the account gone elsewhere, and logs out when the player goes on.
    Player player(Against(server, first));
    // This player is built without a save, so it goes on from what the first run left in its
    // folder, account included.
    player.WaitFor(UFS::Out("logged_out"));
    player.Choose(UFS::Out("continue"));
    // The account is cleared from the save once the player goes on from the message, so the test
    // waits for the stored record and not just for the screen.
    player.WaitUntil([&] { return player.Stored().pelmora.email.empty(); });
    EXPECT_TRUE(player.Stored().pelmora.accountID.empty());

    // Both folders are searched after all three runs, so this covers the save of the sign-up as
    // well as that of the log-in.
    const std::string everything = first.Contents() + second.Contents();
    EXPECT_THAT(everything, Not(HasSubstr(typedPassword)));
}

TEST(Account, EveryRequestCarriesItsFieldsAndTheUserAgent) {
    StandIn server;
    const Folder folder("fields");
    Player player(ReturningPlayer(), Against(server, folder));
    SignUpThroughForm(player);
    player.WaitFor(UFS::Out("pelmora_logged_in_and_registered", {playerEmail}));
    player.DismissAll();
    // Closing uploads the game, so the requests are read after the quit.
    player.Quit();

    std::map<std::string, std::set<std::string>> fieldsByOperation;
    for (const standin::ReceivedRequest& request : server.TakeRequests()) {
        std::set<std::string> names;
        for (const auto& [name, value] : request.fields) {
            names.insert(name);
            EXPECT_THAT(value, Not(HasSubstr(typedPassword))) << name;
        }
        const std::string operation = request.fields.at("r");
        EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded") << operation;
        // Timestamp requests are left out of the check on the user agent.
        if (operation != "Timestamp") {
            // MatchesRegex has to match the whole text: a compatible browser's opening, then a
            // name and a version of digits and dots, more details in the brackets, and a name and
            // version after them.
            EXPECT_THAT(request.userAgent,
                        testing::MatchesRegex(R"(Mozilla/5\.0 \(compatible; [^/]+/[0-9.]+; .+\) .+/.+)"))
                << operation;
        }
        // A later request of the same operation replaces the names of an earlier one, so the
        // checks below see the last of each.
        fieldsByOperation[operation] = names;
    }
    // An operation that was never sent reads as an empty set here, and so fails its comparison.
    // PushUpdates has neither address nor digest because it went out before there was an account;
    // the log-in test below shows it with both.
    EXPECT_EQ(fieldsByOperation["Register"], (Names{"r", "e", "p", "udc", "fid", "ud"}));
    EXPECT_EQ(fieldsByOperation["Upload"], (Names{"r", "e", "p", "udc", "ud"}));
    EXPECT_EQ(fieldsByOperation["PushUpdates"], (Names{"r", "udc"}));
}

TEST(Account, EachFailureIsToldTheFormComesBackAndTheWaitHolds) {
    StandIn server;
    server.Edit([](standin::AccountService& service) {
        // The account has the right password, so a log-in fails only because of the fault that is
        // set. Its 1 gem lets the checks notice if the account's state replaced the local one.
        service.accounts[playerEmail] = {.uniqueID = "u1",
                                         .accountID = "1",
                                         .email = playerEmail,
                                         .password = PelmoraAPI::PasswordDigest(typedPassword),
                                         .appVars = StateWithGems(1)};
    });
    const Folder folder("faults");
    Player player(ReturningPlayer(), Against(server, folder));
    const double gems = player.Vars().gems;
    const std::string offline = UFS::Out("pelmora_api_offline_default_message");

    // The passes share one player, so each must leave the game logged out and online for the next.
    // The steps at the end of the loop see to that.
    for (const Fault fault : {Fault::Silence, Fault::DroppedConnection, Fault::Status500, Fault::EmptyReply,
                              Fault::GarbageReply, Fault::OversizedReply, Fault::UntrustedCertificate}) {
        SCOPED_TRACE(static_cast<int>(fault));
        server.SetFault(fault);
        LogInThroughForm(player);
        // A garbled reply still shows that the service can be reached, so it is told as an unknown
        // error. The other faults count as being offline.
        const std::string told = fault == Fault::GarbageReply ? UFS::Out("error_unknown") : offline;
        player.WaitFor(told, 60);
        player.Choose(told);
        // The form comes back.
        player.WaitFor(fault == Fault::GarbageReply ? UFS::Out("pelmora_log_in")
                                                    : "Unable to connect to Pelmora.");
        player.DismissAll();
        // A failed log-in must give the controls back, or the player would be stuck behind the
        // wait.
        EXPECT_FALSE(player.Look().inputLocked);
        EXPECT_EQ(player.Vars().gems, gems);
        // Together with the gems this shows that the local state wasn't swapped for an empty or
        // partly read one.
        EXPECT_TRUE(player.Vars().characterVars.contains(std::string(Data::defaultCharacterID)));

        // The service is healthy from here on, so the silence checked next comes from the game's
        // own waiting period and not from a fault.
        server.SetFault(Fault::None);
        if (fault != Fault::GarbageReply) {
            // Within the wait the form cannot log in and nothing is sent, even with the service back, until
            // the player asks to connect.
            (void)server.TakeRequests();
            // Stops 5 seconds short of the period's end, so that the form is opened while the wait
            // still holds.
            player.Wait(App::pelmoraAPIOfflineWaitingPeriodInSeconds - 5);
            OpenAccountForm(player);
            EXPECT_TRUE(player.Sees("Unable to connect to Pelmora."));
            EXPECT_FALSE(player.Sees(UFS::Out("pelmora_log_in")));
            // The requests were emptied before the wait, so this covers the whole of it and the
            // opening of the form.
            EXPECT_THAT(server.TakeRequests(), IsEmpty());
            // Asking to connect ends the wait early. It sends a single ConnectionTest with no
            // account fields, and success clears the offline flag, which the next pass relies on.
            player.Choose(UFS::Out("pelmora_connect"));
            player.WaitFor(UFS::Out("pelmora_connect_success"));
            player.DismissAll();
            EXPECT_THAT(FieldsOf(server.TakeRequests(), "ConnectionTest"), ElementsAre(Names{"r", "udc"}));
            EXPECT_FALSE(App::State().pelmoraAPIOffline);
        }
    }

    // A download without the account's game state is malformed, and leaves the local game as it was.
    server.QueueReply(
        R"({"timestamp": 1700000000, "uniqueID": "u1", "accountID": "1", "email": "x@y.example"})");
    // The queued reply answers this log-in in place of the service's own. It has the IDs and an
    // address but no "appVars".
    LogInThroughForm(player);
    player.WaitFor(UFS::Out("error_unknown"));
    player.DismissAll();
    EXPECT_EQ(player.Vars().gems, gems);
    // The reply did name an account, so an empty ID shows that a refused download stores none of
    // it.
    EXPECT_TRUE(player.Stored().pelmora.accountID.empty());

    // An account that holds no game state takes this one over, and pays for what it could not keep.
    server.Edit([](standin::AccountService& service) {
        // Empty text stands for an account without a game state. Giving it this device's code
        // keeps the question about a changed device out of the way.
        service.accounts[playerEmail].appVars = "";
        service.accounts[playerEmail].uniqueDeviceCode = App::State().uniqueDeviceCode;
    });
    const std::string hero = player.Vars().currentCharacterID;
    LogInThroughForm(player);
    // The log-in counts as done once the save names the account. The short wait after it lets the
    // remaining pop-ups come up before they are dismissed and compared.
    player.WaitUntil([&] { return !player.Stored().pelmora.accountID.empty(); });
    player.Wait(3);
    // Both messages must be among the dismissed texts, in any order and with others allowed.
    EXPECT_THAT(player.DismissAll(), IsSupersetOf({HasSubstr(UFS::Out("save_data_corrupt_message")),
                                                   HasSubstr(UFS::Out("pelmora_logged_in", {playerEmail}))}));
    // The player is paid 2000 gems on top of what the local game had, which shows that the local
    // game was kept. With 50 gems before, 2050 would be stored.
    EXPECT_EQ(player.Stored().appVars.gems, gems + 2000);
    EXPECT_EQ(player.Stored().appVars.currentCharacterID, hero);
    EXPECT_EQ(player.Stored().pelmora.accountID, "1");
}

TEST(Account, ReLogInLogOutAndReconnectWork) {
    StandIn server;
    // The save keeps 32 letters "a" as its digest while the account has the real one, so the
    // service refuses what the game sends at start.
    const UserStructure save = LoggedIn(std::string(32, 'a'));
    server.Edit(
        [&](standin::AccountService& service) { service.accounts[playerEmail] = AccountOf(save, "{}"); });
    const Folder folder("relogin");
    Player player(save, Against(server, folder));

    // The stored digest is refused at start, so the game asks for the password. Meanwhile the save at start
    // cannot upload, and says so.
    for (const char* textID : {"login_expired", "error_unknown"}) {
        // The two pop-ups can come in either order, so each of the two passes waits for whichever
        // shows and dismisses that one. The loop's variable only sets the number of passes.
        player.WaitUntil(
            [&] { return player.Sees(UFS::Out("login_expired")) || player.Sees(UFS::Out("error_unknown")); });
        player.Choose(player.Sees(UFS::Out("login_expired")) ? UFS::Out("login_expired")
                                                             : UFS::Out("error_unknown"));
        (void)textID;
    }
    player.WaitFor(UFS::Out("pelmora_enter_your_password"));
    player.Snap("account-relogin");
    FillIn(player, UFS::Out("password"), "Wrong-password1");
    player.Choose(UFS::Out("pelmora_log_in"));
    player.WaitFor(UFS::Out("pelmora_incorrect_password"));
    player.Choose(UFS::Out("pelmora_incorrect_password"));
    // FillIn finds the input by its placeholder, so this step also relies on the refused password
    // having been cleared.
    FillIn(player, UFS::Out("password"), typedPassword);
    player.Choose(UFS::Out("pelmora_log_in"));
    player.WaitFor(UFS::Out("pelmora_re_login_thank_you"));
    player.DismissAll();
    // The new digest has to replace the refused one in the save, or the next start would ask for
    // the password again.
    EXPECT_EQ(player.Stored().pelmora.password, Digest());
    EXPECT_FALSE(App::State().pelmoraAPIUserPasswordExpired);
    const std::vector<standin::ReceivedRequest> requests = server.TakeRequests();
    // With an account in the save, the request for updates carries the address and the digest,
    // unlike the one of a player without an account.
    EXPECT_THAT(FieldsOf(requests, "PushUpdates"), ElementsAre(Names{"r", "e", "p", "udc"}));
    // These downloads have neither "uudc" nor "fid", which is how they differ from those of a
    // log-in through the form.
    EXPECT_THAT(FieldsOf(requests, "Download"),
                ElementsAre(Names{"r", "e", "p", "udc"}, Names{"r", "e", "p", "udc"}));

    // Offline, the account pop-up offers to reconnect, which uploads at once.
    server.SetFault(Fault::Status500);
    // Uploads are held to one per this many seconds. Waiting one second more lets the next return
    // to the game upload, and that upload meets the fault and puts the game offline.
    player.Wait(App::pelmoraUploadSaveDataLimitInSeconds + 1);
    player.TapScene();
    player.Deactivate();
    player.Activate();
    player.WaitUntil([] { return App::State().pelmoraAPIOffline; });
    server.SetFault(Fault::None);
    OpenAccountForm(player);
    // While offline the pop-up still names the account. The text is written out in full, so it has
    // to change along with playerEmail.
    EXPECT_TRUE(player.Sees("Logged in as wren@example.com."));
    player.Wait(0.5);
    player.Snap("account-offline");
    (void)server.TakeRequests();
    // The requests have just been emptied, so the upload found below was sent because of this
    // press.
    player.Choose(UFS::Out("pelmora_reconnect"));
    player.WaitFor(UFS::Out("pelmora_connect_success"));
    player.DismissAll();
    EXPECT_THAT(server.TakeRequests(),
                Contains(testing::Field(&standin::ReceivedRequest::fields,
                                        Contains(std::pair<const std::string, std::string>("r", "Upload")))));

    OpenAccountForm(player);
    // Logging out by hand ends in the same message as losing the account to another device, and
    // clears the account after the same "continue".
    player.Choose(UFS::Out("pelmora_log_out"));
    player.WaitFor(UFS::Out("logged_out"));
    player.Choose(UFS::Out("continue"));
    player.WaitUntil([&] { return player.Stored().pelmora.accountID.empty(); });
}

/// Logs in to the scripted profile service from the account form, as the player would.
void ConnectWithFacebook(Player& player, const std::string& profileID, const std::string& email) {
    // Needs a device built with hasFacebook set, and a player for whom the form offers the
    // Facebook button.
    OpenAccountForm(player);
    player.Choose(UFS::Out("pelmora_connect_or_log_in_with_facebook"));
    platform::headless::FakeFacebook& facebook = player.Device().Facebook();
    // The fake plays Facebook's side by hand: first the log-in event, then the answer with the
    // profile. The profile's ID is text, while the save and the service hold it as a number.
    facebook.raise(platform::FacebookEvent::LoggedIn);
    facebook.answerProfile({.profile = platform::FacebookProfile{.id = profileID, .email = email}});
}

TEST(Account, AFacebookProfileRegistersOnceAndIsThenLinkedAndLoggedInByItsID) {
    StandIn server;
    // This is 2 to the power of 53, plus 1, the first whole number that a double can't hold.
    // Passed through one, it would end in 992 instead of 993, so the checks on the save, its text
    // and the service would catch the loss.
    const std::string bigID = "9007199254740993";
    const Folder folder("facebook");
    DriverOptions options = Against(server, folder);
    options.device.hasFacebook = true;
    Player player(ReturningPlayer(), options);
    const double scrolls = player.Vars().magicScrolls;

    // A profile that the service does not know makes an account with a password made up for the player.
    ConnectWithFacebook(player, bigID, "fb@example.com");
    player.WaitFor(UFS::Out("pelmora_logged_in_and_registered", {"fb@example.com"}));
    const std::vector<std::string> said = player.DismissAll();
    EXPECT_EQ(player.Vars().magicScrolls, scrolls + 10);
    EXPECT_EQ(player.Stored().pelmora.facebookID, 9007199254740993U);
    // The text of the save is checked as well as the value read from it, since a number can be
    // written with fewer digits than it had.
    EXPECT_THAT(player.Record(), HasSubstr("\"facebookID\":9007199254740993"));
    const standin::Account made = server.Service().accounts.at("fb@example.com");
    EXPECT_EQ(made.facebookID, 9007199254740993U);
    // The player never typed this password, so its digest has to be in the save for later requests
    // to match the account.
    EXPECT_EQ(player.Stored().pelmora.password, made.password);
    // The password pop-up comes between the welcome and the scrolls, and shows the password of that digest.
    const std::string marker = "\x01";
    // Builds the pop-up's text with a marker where the password would stand, since the test
    // doesn't know the password yet.
    const std::string frame = UFS::Out("pelmora_generated_password", {marker, App::Launch().accountHost});
    // Takes the fixed words before the first tag, line break or marker. They are the part that can
    // be compared with what was shown, whatever the password is.
    const std::string lead = frame.substr(0, frame.find_first_of("<\n\x01"));
    const auto welcome = std::find_if(said.begin(), said.end(), [](const std::string& text) {
        return text.find(UFS::Out("pelmora_logged_in_and_registered", {"fb@example.com"})) != text.npos;
    });
    EXPECT_NE(welcome, said.end());
    // The password stands alone between two blank lines.
    const auto password = std::find_if(welcome, said.end(), [&](const std::string& text) {
        // The search starts at the welcome, so a password pop-up that came before it wouldn't be
        // found. The check on the scrolls then starts at the password, which fixes the order of
        // all three.
        return text.starts_with(lead) && text.find("\n\n") != text.npos;
    });
    ASSERT_NE(password, said.end()) << testing::PrintToString(said);
    EXPECT_THAT(std::vector(password, said.end()), Contains(HasSubstr("Magic Scrolls")));
    // Cuts out what lies between the first two blank lines. In "Hi\n\nabc\n\nBye" the first pair
    // of line breaks is at 2, so the password starts at 4; the next pair is at 7, which gives a
    // length of 3 and "abc".
    const std::size_t from = password->find("\n\n") + 2;
    const std::string generated = password->substr(from, password->find("\n\n", from) - from);
    // Ties the three together: the password shown to the player is the one whose digest the
    // service and the save hold.
    EXPECT_EQ(PelmoraAPI::PasswordDigest(generated), made.password) << generated;
    EXPECT_THAT(folder.Contents(), Not(HasSubstr(generated)));
    EXPECT_THAT(player.Device().Log().text, Not(HasSubstr(generated)));
}

TEST(Account, AFacebookProfileWithTheAddressOfAnAccountIsOfferedTheLinkAndThenLogsInByItsID) {
    StandIn server;
    const Folder folder("facebook-link");
    DriverOptions options = Against(server, folder);
    options.device.hasFacebook = true;
    const UserStructure save = ReturningPlayer();
    server.Edit([&](standin::AccountService& service) {
        // The account has the profile's address but no Facebook ID, and this device's code, so the
        // only question left is whether to link the two.
        service.accounts["found@example.com"] = {.uniqueID = "u9",
                                                 .accountID = "9",
                                                 .email = "found@example.com",
                                                 .password = Digest(),
                                                 .uniqueDeviceCode = save.pelmora.uniqueDeviceCode,
                                                 .appVars = StateWithGems(321)};
    });
    Player player(save, options);
    ConnectWithFacebook(player, "42", "found@example.com");
    player.WaitFor(UFS::Out("social_network_facebook_account_link_existing_account"));
    // Agreeing to the link also logs the player in. No password is typed on the way.
    player.Choose(UFS::Out("pelmora_link_facebook"));
    player.WaitFor(UFS::Out("pelmora_logged_in", {"found@example.com"}));
    player.DismissAll();
    EXPECT_EQ(server.Service().accounts.at("found@example.com").facebookID, 42U);
    EXPECT_EQ(player.Stored().pelmora.facebookID, 42U);
    EXPECT_EQ(player.Stored().pelmora.uniqueID, "u9");
    const std::vector<standin::ReceivedRequest> requests = server.TakeRequests();
    EXPECT_THAT(FieldsOf(requests, "LinkFacebook"), ElementsAre(Names{"r", "e", "p", "udc", "fid"}));
    EXPECT_THAT(FieldsOf(requests, "Download"), ElementsAre(Names{"r", "e", "p", "udc", "uudc", "fid"},
                                                            Names{"r", "e", "p", "udc", "uudc", "fid"}));
    // At least 321 and not exactly that, because gifts can be added to the game once it is loaded.
    EXPECT_GE(player.Vars().gems, 321);
}

TEST(Account, PushedUpdatesArriveAtStart) {
    StandIn server;
    server.Edit([](standin::AccountService& service) {
        // Each entry is one order from the service. Two of them test limits: an amount of
        // "Infinity", and a second version message on top of the first.
        service.pushUpdates = {{{"ID", "News"}, {"value", "hello"}},
                               {{"ID", "Give Gems"}, {"value", 25}},
                               {{"ID", "Give Gems"}, {"value", "Infinity"}},
                               {{"ID", "App Version"}, {"value", "999.0.0"}},
                               {{"ID", "App Version"}, {"value", "1000.0.0"}}};
    });
    const Folder folder("push");
    const double gems = ReturningPlayer().appVars.gems;
    Player player(ReturningPlayer(), Against(server, folder));
    player.Wait(3);
    const std::vector<std::string> said = player.DismissAll();
    // Only the 25 counts. The infinite amount has to be dropped without spoiling the one before
    // it.
    EXPECT_EQ(player.Vars().gems, gems + 25);
    // Two newer versions were announced, 999.0.0 and 1000.0.0, and the player is told once. The
    // texts are printed on failure to show what was said instead.
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const std::string& text) {
                                return text.find(UFS::Out("new_version_available")) != text.npos;
                            }),
              1)
        << testing::PrintToString(said);
}

/// The save texts that the requests uploaded.
std::vector<std::string> UploadedTexts(const std::vector<standin::ReceivedRequest>& requests) {
    // Returns the "ud" field as it was sent, byte for byte, for tests that care about the exact
    // text. Uploaded reads the same field into game states.
    std::vector<std::string> texts;
    for (const standin::ReceivedRequest& request : requests) {
        if (request.fields.at("r") == "Upload") {
            texts.push_back(request.fields.at("ud"));
        }
    }
    return texts;
}

TEST(Account, AnOrderToUpdateReplacesTheLocalGameSilentlyAndKeepsWhatALaterVersionAdded) {
    StandIn server;
    const UserStructure save = LoggedIn(Digest());
    AppVars account;
    // Values that differ from the save's, so that the wait below can tell when the account's game
    // has replaced the local one.
    account.gems = 4321;
    account.magicScrolls = 7;
    // A later version's keys, which this one does not know.
    account.unknownKeys = {{"petName", R"("Moss")"}, {"garden", R"({"beds": [1, 2.50, "3"]})"}};
    server.Edit([&](standin::AccountService& service) {
        service.accounts[playerEmail] = AccountOf(save, StateText(account));
        // The order arrives with the updates at start, so the download needs no action by the
        // player.
        service.pushUpdates = {{{"ID", "ForceUpdateLocalData"}, {"value", 1}}};
    });
    const Folder folder("force");
    Player player(save, Against(server, folder));
    player.WaitUntil([&] { return player.Vars().magicScrolls == 7; });
    player.Wait(3);
    // The account's game has not had its welcome gifts yet, and gets them; nothing says that it was loaded.
    EXPECT_THAT(player.DismissAll(), Not(Contains(HasSubstr(UFS::Out("pelmora_logged_in", {playerEmail})))));
    EXPECT_EQ(player.Stored().appVars.magicScrolls, 7);
    EXPECT_GE(player.Stored().appVars.gems, 4321);
    // The flag has to drop once the forced download is over, and the next test checks the same
    // after one that fails.
    EXPECT_FALSE(App::State().pelmoraAPIAttemptingToForceLocalDataUpdate);

    // The next upload sends them back as they came.
    (void)server.TakeRequests();
    player.Wait(App::pelmoraUploadSaveDataLimitInSeconds + 1);
    player.Deactivate();
    player.Activate();
    std::vector<std::string> uploads;
    // Taking the requests empties the list, so each look adds its finds to "uploads". Otherwise an
    // upload seen in one look would be gone by the next.
    player.WaitUntil([&] {
        std::ranges::move(UploadedTexts(server.TakeRequests()), std::back_inserter(uploads));
        return !uploads.empty();
    });
    EXPECT_THAT(uploads.back(), HasSubstr(R"("petName":"Moss")"));
    // The text must come back exactly as it was. Parsing and writing it again would turn 2.50 into
    // 2.5 and drop the spaces.
    EXPECT_THAT(uploads.back(), HasSubstr(R"("garden":{"beds": [1, 2.50, "3"]})"));
    // An upload holds the whole save, with the game state under "appVars", whereas the account in
    // this test was given the state alone.
    EXPECT_EQ(nlohmann::json::parse(uploads.back())["appVars"]["magicScrolls"], 7);
}

/// Whether the requests hold one of the operation.
bool HasRequest(const std::vector<standin::ReceivedRequest>& requests, std::string_view operation) {
    return !FieldsOf(requests, operation).empty();
}

/// The game states that the requests uploaded.
std::vector<AppVars> Uploaded(const std::vector<standin::ReceivedRequest>& requests) {
    std::vector<AppVars> states;
    for (const standin::ReceivedRequest& request : requests) {
        if (request.fields.at("r") == "Upload") {
            // value() throws when the text can't be read as a save, so an unreadable upload ends
            // the test.
            states.push_back(UserData::DeserializeUserData(request.fields.at("ud")).value().appVars);
        }
    }
    return states;
}

/// States that share keys with this game's and yet are no whole record of it: the right keys, each holding a
/// value of a type that the reader does not take.
std::string EveryTypeWrong() {
    // Starts from a real state so that all its keys are right, then swaps each value's type: an
    // object becomes an empty array, and anything else an empty object. So "magicScrolls":7
    // becomes "magicScrolls":{}.
    nlohmann::json state = nlohmann::json::parse(StateText(ReturningPlayer().appVars));
    for (auto& [key, value] : state.items()) {
        value = value.is_object() ? nlohmann::json::array() : nlohmann::json::object();
    }
    return state.dump();
}

TEST(Account, AStateThatIsNoWholeRecordOfThisGameNeitherReplacesItNorIsReplacedByIt) {
    // The service keeps save texts: the empty object's, another game's, and near misses.
    for (const std::string& foreign :
         std::vector<std::string>{"{}", R"({"score": 10, "level": 3})", R"({"locale":"en"})",
                                  R"({"soundVolume":0.5,"highScore":12})", EveryTypeWrong()}) {
        // Cuts the trace to 100 characters, as the last of these states has all the keys of a real
        // one.
        SCOPED_TRACE(foreign.substr(0, 100));
        StandIn server;
        const UserStructure save = LoggedIn(Digest());
        server.Edit([&](standin::AccountService& service) {
            service.accounts[playerEmail] = AccountOf(save, foreign);
            service.pushUpdates = {{{"ID", "ForceUpdateLocalData"}, {"value", 1}}};
        });
        const Folder forced("foreign-forced");
        {
            // The forced download fails as silently as any other. The game then goes on uploading its own.
            Player player(save, Against(server, forced));
            player.Wait(5);
            const std::vector<standin::ReceivedRequest> requests = server.TakeRequests();
            EXPECT_TRUE(HasRequest(requests, "Download"));
            // An upload in this run must be of the player's own game. The completed tutorials tell
            // it from a state built out of the foreign text's defaults.
            for (const AppVars& uploaded : Uploaded(requests)) {
                EXPECT_EQ(uploaded.tutorialsCompleted, save.appVars.tutorialsCompleted);
            }
            EXPECT_THAT(player.DismissAll(), Not(Contains(HasSubstr(UFS::Out("error_unknown")))));
            EXPECT_FALSE(App::State().pelmoraAPIAttemptingToForceLocalDataUpdate);
            EXPECT_EQ(player.Vars().tutorialsCompleted, save.appVars.tutorialsCompleted);
            EXPECT_EQ(player.Stored().appVars.notices.size(), save.appVars.notices.size());
            // The failed download costs the player neither the game nor the log-in.
            EXPECT_EQ(player.Stored().pelmora.accountID, "1");
        }

        // A log-in is told that the reply is malformed, and the form comes back. The last run uploaded its
        // game on closing, as it should.
        server.Edit(
            [&](standin::AccountService& service) { service.accounts[playerEmail].appVars = foreign; });
        (void)server.TakeRequests();
        // A new folder and a save without an account, so this run has to log in by the form. It
        // hasn't seen the forced download.
        const Folder form("foreign-form");
        Player player(ReturningPlayer(), Against(server, form));
        player.DismissAll();
        LogInThroughForm(player);
        player.WaitFor(UFS::Out("error_unknown"));
        player.Choose(UFS::Out("error_unknown"));
        player.WaitFor(UFS::Out("pelmora_log_in"));
        player.DismissAll();
        EXPECT_TRUE(player.Stored().pelmora.accountID.empty());
        EXPECT_EQ(player.Stored().appVars.tutorialsCompleted, save.appVars.tutorialsCompleted);
        // The log-in failed, so this game must not be sent over the account's state. The next line
        // checks the same on the service's side, where the text has to be unchanged.
        EXPECT_FALSE(HasRequest(server.TakeRequests(), "Upload"));
        EXPECT_EQ(server.Service().accounts.at(playerEmail).appVars, foreign);
    }
}

TEST(Account, ADownloadPlantsNoDeviceCodeAddressOrDigest) {
    StandIn server;
    server.Edit([](standin::AccountService& service) {
        service.accounts[playerEmail] = {.uniqueID = "u1",
                                         .accountID = "1",
                                         .email = playerEmail,
                                         .password = Digest(),
                                         .uniqueDeviceCode = std::string(32, 'e'),
                                         .appVars = StateWithGems(321)};
    });
    const Folder folder("planted");
    Player player(ReturningPlayer(), Against(server, folder));
    LogInThroughForm(player);
    player.WaitFor(UFS::Out("pelmora_device_changed"));

    // The service's answer to taking the account over names a device code that no device makes, and an
    // address and a digest that no account has.
    const std::string planted(3'000'000, 'f');
    // The reply is well formed and has a good game state, so the download succeeds. Just the
    // address, the digest and the device code are wrong, and the game must keep its own.
    server.QueueReply(nlohmann::json{{"timestamp", startOfPlay},
                                     {"uniqueID", "u1"},
                                     {"accountID", "1"},
                                     {"email", "someone else"},
                                     {"password", "hunter2"},
                                     {"uniqueDeviceCode", planted},
                                     {"appVars", StateWithGems(321)}}
                          .dump());
    // The queued reply takes the place of the service's own answer, so the account is given this
    // device's code by hand, as a takeover leaves it. Otherwise the service would go on naming the
    // other device.
    server.Edit([](standin::AccountService& service) {
        service.accounts[playerEmail].uniqueDeviceCode = App::State().uniqueDeviceCode;
    });
    player.Choose(UFS::Out("pelmora_confirm_log_in"));
    player.WaitFor(UFS::Out("pelmora_logged_in", {playerEmail}));
    player.DismissAll();

    const AccountVars& account = UserData::User().pelmora;
    EXPECT_THAT(RecordRules::BrokenRules(account), IsEmpty());
    EXPECT_EQ(account.uniqueDeviceCode, App::State().uniqueDeviceCode);
    EXPECT_EQ(account.email, playerEmail);
    EXPECT_EQ(account.password, Digest());
    EXPECT_GE(player.Vars().gems, 321);
    // Searching for the first 100 characters would also find the code if it had been stored cut
    // short.
    EXPECT_THAT(folder.Contents(), Not(HasSubstr(planted.substr(0, 100))));
}

TEST(Account, ADownloadedGameIsSweptAndATimeFromTheSeventiesIsNotBelieved) {
    StandIn server;
    const UserStructure save = LoggedIn(Digest());
    // HandEdited gives the text of a whole save, and the account keeps just the game state, so
    // "appVars" is taken out of it.
    const std::string edited = nlohmann::json::parse(HandEdited(ReturningPlayer(40)))["appVars"].dump();
    server.Edit([&](standin::AccountService& service) {
        service.accounts[playerEmail] = AccountOf(save, edited);
        service.pushUpdates = {{{"ID", "ForceUpdateLocalData"}, {"value", 1}}};
        // Five seconds after the start of 1970. It replaces the time that StandIn set.
        service.time = 5;
    });
    const Folder folder("sweep");
    Player player(save, Against(server, folder));
    // The save starts elsewhere than at chapter 40, so reaching it shows that the account's game
    // was loaded.
    player.WaitUntil([&] { return player.Vars().currentChapter == 40; });
    player.Wait(3);
    player.DismissAll();

    EXPECT_THAT(RecordRules::BrokenRules(player.Vars()), IsEmpty());
    EXPECT_EQ(player.Vars().magicScrolls, 0);
    EXPECT_EQ(player.Vars().prisonTime, 0);
    EXPECT_EQ(player.Look().screen, "Game");
    // If the service's time of 5 had been taken, the clock would be off by decades. Within 60
    // seconds of the start means that the device's own clock was used.
    EXPECT_NEAR(App::State().currentTimestampInSeconds, startOfPlay, 60) << "the device's clock serves";
}

TEST(Account, ADeviceCodeThatTheGameDoesNotMakeStaysTheAccountsActiveOne) {
    // Codes that the account service may hold for this device: upper case, and a UUID.
    for (const std::string code :
         {"7BE04C19F3A6D852E0C7B94F1A3D6E20", "123e4567-e89b-12d3-a456-426614174000"}) {
        SCOPED_TRACE(code);
        StandIn server;
        UserStructure save = LoggedIn(Digest());
        // AccountOf copies the code from the save, so this has to come before it. Device and
        // account then agree on the code.
        save.pelmora.uniqueDeviceCode = code;
        server.Edit([&](standin::AccountService& service) {
            service.accounts[playerEmail] = AccountOf(save, StateText(save.appVars));
        });
        const Folder folder("device-code");
        Player player(save, Against(server, folder));
        player.Open(ScreenName::Game);
        player.TapScene(5);
        // Waits out the upload limit, so that coming back to the game sends an upload under this
        // code.
        player.Wait(App::pelmoraUploadSaveDataLimitInSeconds + 1);
        player.Deactivate();
        player.Activate();
        player.Wait(3);

        EXPECT_THAT(player.DismissAll(), Not(Contains(HasSubstr(UFS::Out("logged_out")))));
        EXPECT_EQ(App::State().uniqueDeviceCode, code);
        EXPECT_EQ(player.Stored().pelmora.uniqueDeviceCode, code);
        EXPECT_EQ(player.Stored().pelmora.accountID, "1");
        const std::vector<standin::ReceivedRequest> requests = server.TakeRequests();
        EXPECT_THAT(UploadedTexts(requests), Not(IsEmpty()));
        // A code that had been replaced or rewritten, say to lower case, would show in one of
        // these requests. Timestamp is left out of the check.
        for (const standin::ReceivedRequest& request : requests) {
            if (request.fields.at("r") != "Timestamp") {
                EXPECT_THAT(request.fields, Contains(std::pair<const std::string, std::string>("udc", code)))
                    << request.fields.at("r");
            }
        }
        // The account began with the save's own state. A different one now shows that the service
        // accepted an upload from this code.
        EXPECT_NE(server.Service().accounts.at(playerEmail).appVars, StateText(save.appVars));
    }
}

TEST(Account, WhatIsUploadedComesBackInADownload) {
    // A later version's key. Each quote in it takes two bytes in the save text and four in a download's
    // reply, where the state is a quoted text; each "\u00e9" two and six, where the service escapes it.
    std::string accents;
    // 900,000 letters of two bytes make 1,800,000 bytes here, and 5,400,000 once each is escaped
    // as six characters. A limit on the plain size would miss that growth.
    for (int count = 0; count < 900'000; ++count) {
        accents += "\u00e9";
    }
    // The three texts grow differently on the way back. The 700,000 quotes become 2,800,000 bytes,
    // the 4,500,000 plain letters stay as they are, and the accents triple.
    for (const std::string& kept : {std::string(700'000, '"'), std::string(4'500'000, 'x'), accents}) {
        SCOPED_TRACE(kept.size());
        StandIn server;
        UserStructure save = LoggedIn(Digest());
        const std::string keepsake = nlohmann::json(kept).dump();
        server.Edit([&](standin::AccountService& service) {
            // The account gets its state before the key is added to the save, so the second device
            // can receive the key only if the first one uploaded it.
            service.accounts[playerEmail] = AccountOf(save, StateText(save.appVars));
            service.escapesNonAscii = true;
        });
        save.appVars.unknownKeys["keepsake"] = keepsake;
        // Decides which outcome the rest of the pass expects. It is worked out from the save
        // before any play, and play changes the save a little, so the sizes above should stay well
        // clear of the limit.
        const bool fits =
            SafeJson::QuotedBytes(UserData::SerializeUserData(save)) <= App::pelmoraUploadLimitBytes;
        std::string log;
        {
            const Folder first("large-first");
            Player player(save, Against(server, first, "Test"));
            player.Open(ScreenName::Game);
            player.TapScene(5);
            player.Wait(App::pelmoraUploadSaveDataLimitInSeconds + 1);
            player.Quit();
            // The log belongs to the player's device, so it is copied out before the block ends.
            log = player.Device().Log().text;
        }
        const std::vector<std::string> uploads = UploadedTexts(server.TakeRequests());
        // Said once, though it is left out of every upload.
        std::size_t saidLeftOut = 0;
        // Counts the places where the message occurs. Each search starts one character after the
        // last find, and the loop ends when find returns npos.
        for (std::size_t at = log.find("Left appVars.keepsake out"); at != log.npos;
             at = log.find("Left appVars.keepsake out", at + 1)) {
            ++saidLeftOut;
        }
        EXPECT_EQ(saidLeftOut, fits ? 0U : 1U);
        // Holds in both cases, and measures the text as it will be when quoted in a reply, which
        // is the larger form.
        for (const std::string& uploaded : uploads) {
            EXPECT_LE(SafeJson::QuotedBytes(uploaded), App::pelmoraUploadLimitBytes);
        }

        // Another device logs in to the account, and gets what the account holds.
        const Folder second("large-second");
        // LoggedIn keeps a ReturningPlayer's device code, so this log-in isn't asked about a
        // changed device and goes straight to the welcome.
        Player player(ReturningPlayer(), Against(server, second));
        player.DismissAll();
        LogInThroughForm(player);
        player.WaitFor(UFS::Out("pelmora_logged_in", {playerEmail}), 60);
        player.DismissAll();
        EXPECT_EQ(player.Stored().pelmora.accountID, "1");
        // A key too large to come back is left out of the upload, and the rest of the game still goes up.
        EXPECT_THAT(uploads, testing::SizeIs(testing::Gt(1)));
        if (fits) {
            EXPECT_EQ(player.Vars().unknownKeys.at("keepsake"), keepsake);
        } else {
            EXPECT_FALSE(player.Vars().unknownKeys.contains("keepsake"));
        }
    }
}

TEST(Offers, SignUpFromTheSecondOpeningAndARatingFromTheSixthEachQuietForFourteenDays) {
    constexpr double day = 24 * 60 * 60;
    StandIn server;
    const Folder folder("offers");
    UserStructure save = ReturningPlayer();
    // Clears the record of notices already given, so that no earlier offer keeps these quiet.
    save.appVars.notices.clear();
    Player player(save, Against(server, folder));
    const auto offersAfter = [&](double seconds) {
        // The service's clock moves along with the device's. If it stayed behind, the game would
        // get two different times for the same moment.
        server.Edit(
            [&](standin::AccountService& service) { *service.time += static_cast<std::int64_t>(seconds); });
        player.ComeBackAfter(seconds);
        player.Wait(3);
        const std::vector<std::string> said = player.DismissAll();
        std::vector<std::string> offers;
        // Found offers are listed in this fixed order, whatever order they were shown in. An empty
        // result means that this opening made neither offer.
        for (const char* textID : {"pelmora_wont_you_join_us", "ratings_request"}) {
            const std::string text = UFS::Out(textID);
            if (std::any_of(said.begin(), said.end(),
                            [&](const std::string& line) { return line.find(text) != line.npos; })) {
                offers.emplace_back(textID);
            }
        }
        return offers;
    };

    player.Wait(3);
    player.Snap("account-offer");
    // This start counts as the second opening, so the sign-up is offered. Each offersAfter below
    // is one more opening, the third to the eighth.
    EXPECT_THAT(player.DismissAll(), Contains(UFS::Out("pelmora_wont_you_join_us")));
    EXPECT_THAT(offersAfter(13 * day), IsEmpty());
    // 13 days and then a day and 600 seconds make 14 days and 10 minutes since the last offer,
    // just past the quiet spell.
    EXPECT_THAT(offersAfter(day + 600), ElementsAre("pelmora_wont_you_join_us"));
    EXPECT_THAT(offersAfter(60), IsEmpty());
    // The sixth opening, and the first on which the rating is asked for. The sign-up was offered
    // two minutes earlier and stays quiet.
    EXPECT_THAT(offersAfter(60), ElementsAre("ratings_request"));
    EXPECT_THAT(offersAfter(13 * day), IsEmpty());
    // 14 days and 10 minutes after the rating was asked for. The sign-up's quiet spell is over as
    // well, at 14 days and 12 minutes, but the rating alone is expected.
    EXPECT_THAT(offersAfter(day + 600), ElementsAre("ratings_request"));
}

TEST(Account, ThePasswordAndItsDigestStayOutOfFilesLogsAndHitsInEveryMode) {
    // Only mode "Debug" writes the log, and only the others send hits.
    for (const std::string mode : {"Debug", "Release"}) {
        SCOPED_TRACE(mode);
        StandIn server;
        const Folder folder("secrets");
        Player player(ReturningPlayer(), Against(server, folder, mode));
        SignUpThroughForm(player);
        player.WaitFor(UFS::Out("pelmora_logged_in_and_registered", {playerEmail}));
        player.DismissAll();
        // A reply that repeats the digest reaches the error report and the log.
        server.QueueReply(fmt::format(R"(Error Log: cannot store {{"password": "{}"}})", Digest()));
        // Once the limit has passed, going out of the game and back uploads it. That upload gets
        // the queued reply, which isn't JSON and so ends in an unknown error.
        player.Wait(App::pelmoraUploadSaveDataLimitInSeconds + 1);
        player.Deactivate();
        player.Activate();
        player.WaitFor(UFS::Out("error_unknown"));
        player.DismissAll();
        player.Quit();

        const std::string log = player.Device().Log().text;
        const std::vector<std::string> hits = player.Device().TakeAnalyticsHits();
        // First makes sure that the reply really reached the log or the hits. Without this the
        // search for secrets below would also pass on empty output.
        if (mode == "Debug") {
            EXPECT_THAT(log, HasSubstr("RegisterUserAccount"));
            EXPECT_THAT(log, HasSubstr("cannot store"));
        } else {
            EXPECT_THAT(hits, Contains(HasSubstr("cannot store")));
        }
        for (const std::string& secret : {std::string(typedPassword), Digest()}) {
            EXPECT_THAT(log, Not(HasSubstr(secret)));
            EXPECT_THAT(hits, Not(Contains(HasSubstr(secret))));
        }
        // The folder is searched for the typed password alone, since the save holds the digest as
        // a matter of course.
        EXPECT_THAT(folder.Contents(), Not(HasSubstr(typedPassword)));
    }
}

} // namespace
} // namespace wickerlore::play
