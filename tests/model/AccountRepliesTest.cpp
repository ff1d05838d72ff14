/*
 * Feeds replies of the account service to their readers as literal texts and checks what is kept,
 * what is replaced by a default and what makes the whole reply void. Helpers build a download
 * around a game state that RecordJson writes, so the tests start from a complete state and spoil
 * one thing at a time. A reader's empty result means a refused reply, while an account without a
 * state is still an account. The last tests cover plain-text replies and the removal of digests
 * from text.
 */
#include "model/AccountReplies.h"

#include "model/save/RecordJson.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace wickerlore::AccountReplies {
namespace {

using Json = nlohmann::json;
using testing::ElementsAre;
using testing::Field;
using testing::VariantWith;

// Puts raw JSON members behind two sound ids. `keys` must hold at least one member, since the
// comma before it is already written.
std::optional<DownloadedAccount> Download(const std::string& keys) {
    return ReadDownload(R"({"uniqueID": "u-1", "accountID": 77, )" + keys + "}");
}

/// The game state of a new game, as the game writes it, with `changes` made to it.
Json WholeState(const Json& changes = Json::object()) {
    Json state = RecordJson::Write(AppVars{});
    state.update(changes);
    return state;
}

// A refused reply and an account without a state both give nullopt here. A state that is itself a
// JSON text is dumped with quotes and escapes, so it arrives as text within the reply.
std::optional<AppVars> DownloadedState(const Json& state) {
    const auto account = Download(R"("appVars": )" + state.dump());
    return account ? account->appVars : std::nullopt;
}

/// The keys that an earlier version of the game may not have written, and those that the service may keep
/// apart from the state.
const std::vector<std::string> keysNotRequired = {"characterVars",
                                                  "tutorialsCompleted",
                                                  "prisonTime",
                                                  "milestoneMultiplierMultiplier",
                                                  "highestMilestoneReached",
                                                  "expansionsUnlocked",
                                                  "locale",
                                                  "appVersion",
                                                  "aliensEncountered",
                                                  "analyticsReferrer",
                                                  "sharedContentViews"};

/// A value of a type that no key's reader takes in place of `value`.
Json OfAnotherType(const Json& value) {
    // Numbers, texts and flags can stand in for one another, as "12" does for 12, so the swap is
    // to an object or an array.
    return value.is_object() ? Json::array() : Json::object();
}

TEST(AccountReplies, ADownloadGivesTheAccountAndItsCheckedState) {
    // One key of each fate: gems is sound and stays, locale and prisonTime fall back to their
    // defaults, and petName is unknown and kept as JSON text.
    const Json state =
        WholeState({{"gems", 40}, {"locale", ".."}, {"prisonTime", "soon"}, {"petName", {{"kind", "moth"}}}});
    // The inner dump makes the state a text, and the outer one quotes and escapes it, so appVars
    // arrives as a string that holds JSON.
    const DownloadedAccount account = Download(R"("timestamp": 1700000000, "email": "wren@mail.example",
        "facebookID": "10160000000000001", "sharedContentViews": 3, "surprise": 1,
        "pushUpdates": [{"ID": "Give Gems", "value": 5}], "appVars": )" +
                                               Json(state.dump()).dump())
                                          .value();

    EXPECT_EQ(account.timestamp, 1700000000);
    EXPECT_EQ(account.pelmora.accountID, "77");
    EXPECT_EQ(account.pelmora.email, "wren@mail.example");
    // Odd numbers of this size, above 2 to the power of 53, have no exact double, so an id read
    // through one would end in 0 instead of 1.
    EXPECT_EQ(account.pelmora.facebookID, 10160000000000001U);
    // The view count is not listed although it stands beside the state instead of in it: it is one
    // of the keys that the service may keep apart.
    EXPECT_THAT(account.unexpectedKeys, ElementsAre("surprise"));
    EXPECT_TRUE(account.pelmora.unknownKeys.empty());
    EXPECT_EQ(account.pushUpdates.size(), 1U);

    const AppVars& vars = account.appVars.value();
    EXPECT_EQ(vars.gems, 40);
    EXPECT_EQ(vars.locale, "en");
    EXPECT_EQ(vars.prisonTime, 0);
    // Kept as it came, for the next upload.
    EXPECT_THAT(vars.unknownKeys,
                ElementsAre(std::pair<const std::string, std::string>("petName", R"({"kind":"moth"})")));
}

TEST(AccountReplies, AnEmptyStateIsNotAnUnreadableOne) {
    EXPECT_EQ(Download(R"("appVars": )" + WholeState({{"gems", 2}}).dump()).value().appVars.value().gems, 2);
    // Null and the empty text say that the account has no state yet. The account itself is still
    // read.
    for (const char* keys : {R"("appVars": null)", R"("appVars": "")"}) {
        EXPECT_FALSE(Download(keys).value().appVars) << keys;
    }
    // Here the whole reply is refused: the key is missing, its text is cut short, or it holds
    // something other than a state. The text "null" is not the same as a null.
    for (const std::string& keys :
         std::vector<std::string>{R"("timestamp": 5)", R"("appVars": "{\"gems\"")", R"("appVars": "null")",
                                  R"("appVars": [])", R"("appVars": 0)"}) {
        EXPECT_FALSE(Download(keys)) << keys;
    }
    // An object of a kind that a later version made costs nothing: it is kept as it came.
    const auto ghost =
        Download(R"("appVars": )" + WholeState({{"x", {{"saveableObjectType", "Ghost"}}}}).dump());
    EXPECT_THAT(
        ghost.value().appVars.value().unknownKeys,
        ElementsAre(std::pair<const std::string, std::string>("x", R"({"saveableObjectType":"Ghost"})")));
}

TEST(AccountReplies, OnlyAWholeStateOfThisGameReplacesTheGame) {
    // All of these are sound JSON, and some even hold keys of a real state, but required keys are
    // missing. The second one is a text that holds an empty object.
    std::vector<Json> refused = {Json::object(),
                                 Json("{}"),
                                 {{"score", 10}, {"level", 3}},
                                 {{"locale", "en"}},
                                 {{"soundVolume", 0.5}, {"highScore", 12}}};
    // Has every key but no usable value, so a check of the key names alone would let it through.
    // It is tried both as an object and as a text.
    Json everyTypeWrong = WholeState();
    for (auto& [key, value] : everyTypeWrong.items()) {
        value = OfAnotherType(value);
    }
    refused.push_back(everyTypeWrong);
    refused.emplace_back(everyTypeWrong.dump());
    // items() only refers to the state, so the state needs a name: before C++23 a temporary would
    // be gone when the loop starts.
    const Json fresh = WholeState();
    for (const auto& [key, value] : fresh.items()) {
        // Each required key adds two refused states, one without the key and one with a value of
        // the wrong type. One such fault is enough to lose the whole state.
        if (std::ranges::find(keysNotRequired, key) == keysNotRequired.end()) {
            Json without = WholeState();
            without.erase(key);
            refused.push_back(without);
            refused.push_back(WholeState({{key, OfAnotherType(value)}}));
        }
    }
    // A whole state is long, so the failure message shows its first 200 bytes.
    for (const Json& state : refused) {
        EXPECT_FALSE(DownloadedState(state)) << state.dump().substr(0, 200);
    }

    // A new game's, and an earlier version's without the keys added since or kept apart by the service,
    // which take their defaults even when they hold something else. Numbers may come as texts and flags as
    // booleans, as the reader takes them, and any key may hold a null, as a number that is not finite is
    // written.
    Json earlier = WholeState({{"gems", "12"},
                               {"analyticsOptedOut", true},
                               {"userOptedToRateApp", 0},
                               {"highScore", nullptr},
                               {"soundVolume", nullptr},
                               {"cards", nullptr}});
    // Removes the optional keys all at once, so the state must pass with none of them.
    for (const std::string& key : keysNotRequired) {
        earlier.erase(key);
    }
    for (const Json& state :
         {WholeState(), Json(WholeState().dump()), earlier, Json(earlier.dump()),
          WholeState({{"prisonTime", "soon"}, {"aliensEncountered", 3}}), WholeState({{"gems", nullptr}})}) {
        EXPECT_TRUE(DownloadedState(state)) << state.dump().substr(0, 200);
    }
    const AppVars read = DownloadedState(earlier).value();
    EXPECT_EQ(read.gems, 12);
    EXPECT_TRUE(read.analyticsOptedOut);
    // musicVolume was never touched, soundVolume held a null and expansionsUnlocked was erased.
    // All three end at the value of a fresh AppVars.
    EXPECT_EQ(read.musicVolume, AppVars{}.musicVolume);
    EXPECT_EQ(read.soundVolume, AppVars{}.soundVolume);
    EXPECT_EQ(read.expansionsUnlocked, AppVars{}.expansionsUnlocked);
}

TEST(AccountReplies, AnAccountWithoutItsIdsIsMalformed) {
    // In turn: no JSON, no object, no accountID, a uniqueID that is not a text, and one with
    // characters that no id has. Both readers must refuse them alike.
    for (const char* reply : {"Hello", "[]", R"({"appVars": {}, "uniqueID": "u"})",
                              R"({"appVars": null, "uniqueID": [], "accountID": "7"})",
                              R"({"appVars": null, "uniqueID": "u/../x", "accountID": "7"})"}) {
        EXPECT_FALSE(ReadDownload(reply)) << reply;
        EXPECT_FALSE(ReadRegistration(reply)) << reply;
    }
    // A bad time costs only the time, not the account, and a registration needs no appVars. The
    // numeric id becomes a text.
    const auto account =
        ReadRegistration(R"({"timestamp": "soon", "uniqueID": "u", "accountID": 7})").value();
    EXPECT_EQ(account.accountID, "7");
    EXPECT_EQ(account.timestamp, std::nullopt);
}

TEST(AccountReplies, OnlyUsablePushUpdatesAreKept) {
    // Ten entries go in and three come out, in their order. An unknown ID, a missing value, a
    // negative or unreadable amount and a flag of 0 drop their own entry without harming its
    // neighbours, and the text "25" counts as 25.
    EXPECT_THAT(ReadPushUpdates(R"([
        7, {"ID": "News", "value": 1}, {"ID": "Give Gems"}, {"ID": "Give Gems", "value": -5},
        {"ID": "Give Gems", "value": "lots"}, {"ID": "Give Gems", "value": 1e999}, {"ID": "Give Gems", "value": "25"},
        {"ID": "App Version", "value": "1.2"},
        {"ID": "ForceUpdateLocalData", "value": 0}, {"ID": "ForceUpdateLocalData", "value": 1}])"),
                ElementsAre(VariantWith<GiveGems>(Field(&GiveGems::amount, 25)),
                            VariantWith<AppVersion>(Field(&AppVersion::version, "1.2")),
                            VariantWith<ForceUpdateLocalData>(testing::_)));
    // The list must be an array; an object with a sound entry inside gives nothing.
    EXPECT_TRUE(ReadPushUpdates(R"({"a": {"ID": "Give Gems", "value": 5}})").empty());
    EXPECT_TRUE(ReadPushUpdates("[oops").empty());
}

TEST(AccountReplies, ATimeIsAFiniteNumberAfterItsPrefixThatATrueClockCanShow) {
    // The range includes both ends and spans 3155760000 seconds, which is 36525 days. A fraction
    // is cut off, so 1577836800.9 gives the first second, while one second outside either end
    // gives no time.
    EXPECT_EQ(ReadTimestamp("Success: 1700000000\n"), 1700000000);
    EXPECT_EQ(ReadTimestamp("Success: 1577836800.9"), 1577836800) << "the first second of 2020";
    EXPECT_EQ(ReadTimestamp("Success: 4733596800"), 4733596800) << "a century after it";
    // The number without its prefix is refused too, though it lies within the range.
    for (const char* reply : {"Success", "Success: ", "Success: NaN", "Success: 1e999", "Success: 0.5",
                              "1700000000", "Success: 5", "Success: 315532800", "Success: 1577836799",
                              "Success: 4733596801", "Success: -1700000000"}) {
        EXPECT_EQ(ReadTimestamp(reply), std::nullopt) << reply;
    }
    // The same holds for the times that come with an account.
    for (const char* time : {"5", "\"315532800\"", "4733596801"}) {
        EXPECT_EQ(Download(R"("appVars": null, "timestamp": )" + std::string(time)).value().timestamp,
                  std::nullopt);
        EXPECT_EQ(
            ReadRegistration(R"({"uniqueID": "u", "accountID": 7, "timestamp": )" + std::string(time) + "}")
                .value()
                .timestamp,
            std::nullopt);
    }
    EXPECT_EQ(Download(R"("appVars": null, "timestamp": "1700000000")").value().timestamp, 1700000000);
}

TEST(AccountReplies, FailuresThatCarryAProfileNeedEveryPart) {
    // The address itself holds a '#', so the parts have to be taken from the end: first the id,
    // then the digest, and what remains is the address. The id is 2 to the power of 53 plus 1,
    // which a double cannot hold.
    const FacebookAccount found =
        ReadFacebookAccountFound("Facebook Account Found: a#b@mail.example#digest#9007199254740993").value();
    EXPECT_EQ(found.email, "a#b@mail.example");
    EXPECT_EQ(found.password, "digest");
    EXPECT_EQ(found.facebookID, 9007199254740993U);
    EXPECT_EQ(ReadRegisterWithFacebook("Register With Facebook: a@mail.example#12").value().email,
              "a@mail.example");

    EXPECT_FALSE(ReadFacebookAccountFound("Facebook Account Found: a@mail.example#12"));
    // No parts, no id, no address, a negative id, and an id past the range of 64 bits.
    for (const char* parts :
         {"", "a@mail.example", "#12", "a@mail.example#-1", "a@mail.example#99999999999999999999"}) {
        EXPECT_FALSE(ReadRegisterWithFacebook(std::string("Register With Facebook: ") + parts)) << parts;
    }
}

TEST(AccountReplies, RedactingRemovesDigests) {
    // The digest is found by its form, not by its key: the second one follows a bare '#' outside
    // the JSON.
    const std::string digest = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(Redacted(R"({"password":")" + digest + R"(","gems":40} a#)" + digest),
              R"({"password":"[redacted]","gems":40} a#[redacted])");
    // No digest is in this text, so it is its length alone that gets it cut.
    EXPECT_LT(Redacted(std::string(100000, 'x')).size(), 3000U);
}

} // namespace
} // namespace wickerlore::AccountReplies
