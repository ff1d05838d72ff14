/*
 * Checks that numbers, titles, locales and names which no play could leave are mended while a
 * record is read, and that everything sound stays as it was. Broken game states come in by three
 * ways: as save text, as an account download and through the older binary encoding. The result is
 * held against RecordRules::BrokenRules and against exact values, because a reader that reset
 * everything would satisfy the rules alone. The list of mends is checked too: it names the key,
 * the old value and the new one, and stays empty for a sound record.
 */
#include "model/save/RecordSweep.h"

#include "FullSaveText.h"
#include "model/AccountReplies.h"
#include "model/save/ObjectGraph.h"
#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "support/model/RecordRules.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>

namespace wickerlore::RecordSweep {
namespace {

using Json = nlohmann::json;
using testing::IsEmpty;

// Each of these four has a differently broken amount of money in brokenAppVars: a negative one, an
// overflowing one, one with an offset far too high, and one that could only overflow past the top.
constexpr const char* hero = "NHd69eSI";
constexpr const char* other = "ALow3pPsk";
constexpr const char* third = "0G3syAhzn";
constexpr const char* fourth = "nRF2fb8dd";

/// A game state with every kind of number that no play leaves behind, as a hand-edited save would hold it.
constexpr const char* brokenAppVars = R"({
    "gems": -40, "magicScrolls": -3, "prisonTime": -86400, "chapterExperience": -2, "currentChapter": 12.5,
    "totalTimeInWickerloreInSeconds": -1, "totalTimesAppOpened": "-4", "timesResetCharacters": -1,
    "globalTapMultiplier": -5, "highestMilestoneReached": -9, "soundVolume": 3, "musicVolume": -1,
    "lastSaveTimestamp": 1700000000.75, "lastSharedContentTimestamp": -20, "lastRateUsRequestTimestamp": 7258118400,
    "notices": [{"ID": "n", "type": "Special Offer", "timestamp": 1700000000.5, "expiryInSeconds": -60}],
    "choiceUpgrades": {"Treasure Shop": {"treasure_2": 5000.5, "treasure_4": -1, "treasure_9": 7.5}},
    "cards": ["NHd69eSI", "ALow3pPsk", "0G3syAhzn"], "currentCharacterID": "NHd69eSI", "petName": "Biscuit",
    "characterVars": {
        "NHd69eSI": {
            "playerCharacter": {"saveableObjectType": "objects.characters::Character", "_ID": "NHd69eSI",
                                "_characterName": "Our Hero", "_experience": -9, "_level": 0},
            "currencies": {"Main Currency": {"saveableObjectType": "objects.core::OffsetNumber",
                                             "_baseValue": -5e300, "_offset": 2999718}},
            "statistics": {"Tap": -1, "Income": -2, "Risk": -3},
            "multipliers": {"Tap": -4, "Income": 6},
            "choiceUpgrades": {"NHd69eSI-Other Upgrades-3": 99999, "NHd69eSI-Tap Upgrades-2": 3.5,
                               "NHd69eSI-Tap Upgrades-1": -8},
            "multiBuy": 7, "riskEventSecondsRemaining": -30, "unclaimedIdleTime": -100, "mood": "calm"
        },
        "ALow3pPsk": {
            "playerCharacter": {"saveableObjectType": "objects.characters::Character", "_level": 5e6},
            "currencies": {"Main Currency": {"saveableObjectType": "objects.core::OffsetNumber",
                                             "_baseValue": 1e999, "_offset": 306.5, "_maximumOffsetReached": true}}
        },
        "0G3syAhzn": {
            "currencies": {"Main Currency": {"saveableObjectType": "objects.core::OffsetNumber",
                                             "_baseValue": 7, "_offset": 9e9, "_maximumOffsetReached": true}}
        },
        "nRF2fb8dd": {
            "currencies": {"Main Currency": {"saveableObjectType": "objects.core::OffsetNumber",
                                             "_baseValue": 1e306, "_offset": 2999800}}
        }
    }
})";

// The game state is spliced in as raw text, so spellings that a JSON writer would change, such as
// 1e999, reach the reader untouched.
std::string SaveText(const std::string& appVars) {
    return R"({"pelmora": {"uniqueID": "u-1", "accountID": "77"}, "appVars": )" + appVars + "}";
}

// A download has the account's keys at its top level instead of under "pelmora". The state may be
// passed as an object or as a quoted text holding one.
std::string Download(const std::string& appVars) {
    return R"({"timestamp": 1700000000, "uniqueID": "u-1", "accountID": "77", "appVars": )" + appVars + "}";
}

// The character must have a state in vars, because the pointer found is used without a check.
OffsetNumber Money(const AppVars& vars, const char* characterID) {
    return vars.FindCharacterVars(characterID)->currencies.mainCurrency;
}

// Builds the expected amounts and also, with a NaN value, a broken one to be mended.
OffsetNumber Number(double value, double offset, bool increased = false, bool atMaximum = false) {
    return OffsetNumber::Restore({.baseValue = value,
                                  .offset = offset,
                                  .offsetIncreased = increased,
                                  .maximumOffsetReached = atMaximum});
}

// Expects vars to have been read from brokenAppVars, whether from a save or a download; the
// lookups below rely on its characters, notice and shop being there.
void ExpectSwept(const AppVars& vars) {
    EXPECT_THAT(RecordRules::BrokenRules(vars), IsEmpty());

    // These were stored below zero and rise to 0. totalTimesAppOpened was the text "-4", so it had
    // to be read as a number before it could be raised.
    for (const double count :
         {vars.gems, vars.magicScrolls, vars.prisonTime, vars.chapterExperience,
          vars.totalTimeInWickerloreInSeconds, vars.totalTimesAppOpened, vars.timesResetCharacters,
          vars.globalTapMultiplier, vars.highestMilestoneReached, vars.musicVolume,
          vars.lastSharedContentTimestamp}) {
        EXPECT_EQ(count, 0);
    }
    // Fractions are cut, not rounded up: 12.5 becomes 12, and 1700000000.75 loses its .75.
    EXPECT_EQ(vars.currentChapter, 12);
    EXPECT_EQ(vars.soundVolume, 1);
    EXPECT_EQ(vars.lastSaveTimestamp, 1700000000);
    EXPECT_EQ(vars.notices.at(0).timestamp, 1700000000);
    EXPECT_EQ(vars.notices.at(0).expiryInSeconds, 0);
    // 5000.5 is held at the shop's top level of 1000, -1 rises to 0 and 7.5 is cut to 7.
    EXPECT_EQ(vars.choiceUpgrades.at("Treasure Shop"),
              (UpgradeLevels{{"treasure_2", 1000}, {"treasure_4", 0}, {"treasure_9", 7}}));

    const CharacterVars& state = *vars.FindCharacterVars(hero);
    EXPECT_EQ(state.playerCharacter.experience, 0);
    // A level starts at 1, so the stored 0 rises to 1, while the experience beside it goes from -9
    // to 0.
    EXPECT_EQ(state.playerCharacter.level, 1);
    // Left as stored, the three would add up to -6.
    EXPECT_EQ(state.statistics.tap + state.statistics.income + state.statistics.risk, 0);
    EXPECT_EQ(state.multipliers.tap, 0);
    EXPECT_EQ(state.multipliers.income, 6);
    // A character's upgrade stops at a lower level than the shop's: 99999 comes down to 50 here.
    // 3.5 is cut to 3 and -8 rises to 0.
    EXPECT_EQ(state.choiceUpgrades, (UpgradeLevels{{"NHd69eSI-Other Upgrades-3", 50},
                                                   {"NHd69eSI-Tap Upgrades-1", 0},
                                                   {"NHd69eSI-Tap Upgrades-2", 3}}));
    // 7 is no amount that can be bought at once, so it falls back to 1 and not to the nearest
    // choice.
    EXPECT_EQ(state.multiBuy, 1);
    // -30 becomes -1 here, not 0 as the idle time below does.
    EXPECT_EQ(state.riskEventSecondsRemaining, -1);
    EXPECT_EQ(state.unclaimedIdleTime, 0);

    // Only the value is replaced: -5e300 becomes 1, and the offset 2999718 stays.
    EXPECT_EQ(Money(vars, hero), Number(1, 2999718)) << "a negative value at a large offset";
    // 1e999 is more than a double can hold. The offset 306.5 is first cut to 306 and then raised
    // by 306 to 612, with the value back at 1. The stored maximum flag is cleared, since 612 is
    // far from the top.
    EXPECT_EQ(Money(vars, other), Number(1, 612, true)) << "an overflow raises a whole offset";
    EXPECT_EQ(vars.FindCharacterVars(other)->playerCharacter.level, App::maxCharacterLevel);
    // The offset 9e9 comes down to TopOffset(), and there the value 7 becomes 1.
    EXPECT_EQ(Money(vars, third), Number(1, TopOffset(), false, true)) << "the top holds 1";
    // 1e306 calls for another step of 306, which would lead from 2999800 to 3000106, so the amount
    // stops at the top and is marked as being there.
    EXPECT_EQ(Money(vars, fourth), Number(1, TopOffset(), false, true)) << "no step goes past the top";
    EXPECT_THAT(WordNumbers::getWordNumbers(Money(vars, hero)), testing::Not(testing::StartsWith("-")));

    // Nothing that was sound is lost.
    EXPECT_EQ(vars.currentCharacterID, hero);
    EXPECT_EQ(vars.cards.size(), 3U);
    EXPECT_EQ(state.playerCharacter.characterName, "Our Hero");
    EXPECT_EQ(vars.notices.at(0).ID, "n");
}

TEST(RecordSweep, ASaveTextAndADownloadStartSoundWithNothingElseLost) {
    Mends mended;
    const UserStructure user = UserData::DeserializeUserData(SaveText(brokenAppVars), &mended).value();
    ExpectSwept(user.appVars);
    EXPECT_EQ(user.pelmora.accountID, "77");
    // Unknown keys are no business of the sweep: they stay beside the record, and no mend touches
    // them.
    EXPECT_THAT(user.appVars.unknownKeys, testing::ElementsAre(testing::Key("petName")));
    EXPECT_THAT(user.appVars.FindCharacterVars(hero)->unknownKeys,
                testing::ElementsAre(testing::Key("mood")));

    std::set<std::string> keys;
    // insert() reports false for a key already in the set, so a value mended in two steps must
    // still be told as one mend.
    for (const Mend& mend : mended) {
        EXPECT_TRUE(keys.insert(mend.key).second) << mend.key << " is told once";
    }
    EXPECT_THAT(keys, testing::IsSupersetOf({"gems", "prisonTime", "characterVars.NHd69eSI.multiBuy",
                                             "characterVars.NHd69eSI.currencies.Main Currency",
                                             "choiceUpgrades.Treasure Shop.treasure_2"}));
    // A mend tells both values as text, as a log would show them.
    EXPECT_THAT(mended,
                testing::Contains(Mend{.key = "characterVars.NHd69eSI.multiBuy", .was = "7", .now = "1"}));

    Mends again;
    // Only the mends of this second reading matter, so the record itself is dropped. Had one mend
    // led to another broken value, it would show up here.
    std::ignore = UserData::DeserializeUserData(UserData::SerializeUserData(user), &again);
    EXPECT_THAT(again, IsEmpty()) << "a swept record is sound";

    // A download must hold a whole state: the broken one's keys, as they stand, and a new game's for the
    // rest.
    Json rest = RecordJson::Write(AppVars{});
    const Json brokenKeys = SafeJson::Parse(brokenAppVars).value();
    // Keys that the broken state has are taken out of the new game's, so that none stands twice in
    // the joined text.
    for (const auto& [key, value] : brokenKeys.items()) {
        rest.erase(key);
    }
    // Joined as text, because going through a JSON value could change the broken numbers. The
    // first part loses its last brace and the second its first: {"a":1} and {"b":2} become
    // {"a":1,"b":2}.
    const std::string broken = brokenAppVars;
    const std::string whole = broken.substr(0, broken.rfind('}')) + "," + rest.dump().substr(1);
    // The second form is the same state once more, quoted as a JSON string.
    for (const std::string& appVars : {whole, Json(whole).dump()}) {
        const DownloadedAccount account = AccountReplies::ReadDownload(Download(appVars)).value();
        ExpectSwept(account.appVars.value());
        // Both forms must tell the same mends as the save text did.
        EXPECT_EQ(account.mended, mended);
    }
}

TEST(RecordSweep, AnOlderEncodingStartsSoundEvenWithNumbersThatTextCannotHold) {
    using Limits = std::numeric_limits<double>;
    // JSON has no spelling for NaN or infinity, so the record is built in memory; the encoding
    // stores doubles by their bytes and can carry them.
    UserStructure user;
    user.appVars.gems = -Limits::infinity();
    user.appVars.magicScrolls = Limits::quiet_NaN();
    user.appVars.prisonTime = Limits::quiet_NaN();
    user.appVars.currentChapter = -3;
    user.appVars.cards = {hero};
    auto state = std::make_shared<CharacterVars>(NewCharacterVars(hero, "Our Hero"));
    // A NaN with the maximum flag set at offset 918, well below the top: the value must become 1
    // and the flag must go, while the offset stays.
    state->currencies.mainCurrency = Number(Limits::quiet_NaN(), 918, false, true);
    state->statistics.income = -Limits::infinity();
    state->playerCharacter.experience = Limits::quiet_NaN();
    user.appVars.characterVars[hero] = state;

    // The bytes are turned into save text first, so an old save ends up in the same reader as any
    // other.
    const auto saveText = ObjectGraph::ToSaveText(ObjectGraph::Encode(user)).value();
    const AppVars vars = UserData::DeserializeUserData(saveText).value().appVars;
    EXPECT_THAT(RecordRules::BrokenRules(vars), IsEmpty());
    EXPECT_EQ(vars.gems, 0);
    EXPECT_EQ(vars.magicScrolls, 0);
    EXPECT_EQ(vars.prisonTime, 0);
    // Chapters start at 1, so -3 becomes 1 where the counts above become 0.
    EXPECT_EQ(vars.currentChapter, 1);
    EXPECT_EQ(Money(vars, hero), Number(1, 918));
    EXPECT_EQ(vars.FindCharacterVars(hero)->statistics.income, 0);
    EXPECT_EQ(vars.FindCharacterVars(hero)->playerCharacter.characterName, "Our Hero");
    EXPECT_EQ(vars.cards, std::vector<std::string>{hero});
}

// The counterpart of the broken records: without it, a sweep that mended too much would go unseen.
// The texts are compared as parsed JSON, so spacing and key order don't count.
TEST(RecordSweep, ASoundRecordPassesUnchanged) {
    Mends mended;
    const UserStructure user = UserData::DeserializeUserData(fullSaveText, &mended).value();
    EXPECT_THAT(mended, IsEmpty());
    EXPECT_THAT(RecordRules::BrokenRules(user.appVars), IsEmpty());
    EXPECT_EQ(Json::parse(UserData::SerializeUserData(user)), Json::parse(fullSaveText));
}

TEST(RecordSweep, KeepsTheTitlesThatPlayGivesEachOnceInWhateverFormTheyWereListed) {
    using Range = ReachedTitles::Range;
    // "was" is the mend's old value as it must be told; a null pointer means that no mend may be
    // told for the titles. A list that only needs sorting or joining is sound, and so is the lone
    // text "Millionaire", which is no list and gives no titles.
    const struct {
        const char* stored;
        std::vector<Range> kept;
        const char* was = nullptr;
    } cases[]{
        // Earlier versions listed the names in the order reached.
        {R"(["Trillionaire", "Millionaire", "Billionaire", "Duocentillionaire"])", {{1, 3}, {102, 102}}},
        {R"([[1, 3], [4, 4], [10, 12]])", {{1, 4}, {10, 12}}},
        {R"([[1, 999999]])", {{1, 999999}}},
        {R"([[1, 2], [2, 1]])", {{1, 2}}, "1-2, 2-1"},
        {R"([[5, 5], [5, 5], [3, 1]])", {{5, 5}}, "5, 5, 3-1"},
        {R"("Millionaire")", {}},
        {R"(["Millionaire", "Billionaire", "Millionaire"])", {{1, 2}}, "1-2, 1"},
        {R"(["Piggybankaire", "millionaire", "Millionaire", "Infinitillionaire", 7, null])",
         {{1, 1}},
         "0, 0, 0, 0, 1, 1000000"},
        {R"([[5, 3], [0, 2], [2.5, 3], [999998, 1e300], ["4", 4], [6, "x"], [1, 2, 3]])",
         {{1, 4}, {999998, 999999}},
         "5-3, 0-2, 2.5-3, 999998-1e+300, 4, 0, 0"},
    };
    // In the list of names, the unknown one, the one in lower case, the 7 and the null all count
    // as 0, and the list is told in sorted order. Infinitillionaire is 1,000,000 and lies past the
    // last title that is kept. In the last case 0-2 gives 1 and 2, 2.5-3 gives 3 and the pair with
    // "4" gives 4, which join into 1-4; 5-3 and the two malformed entries give nothing.
    for (const auto& [stored, kept, was] : cases) {
        Mends mended;
        const AppVars vars =
            UserData::DeserializeUserData(SaveText(R"({"characterVars": {"NHd69eSI": {"XAiresReached": )" +
                                                   std::string(stored) + "}}}"),
                                          &mended)
                .value()
                .appVars;
        const ReachedTitles& titles = vars.FindCharacterVars(hero)->XAiresReached;
        EXPECT_EQ(titles.Ranges(), kept) << stored;
        EXPECT_THAT(RecordRules::BrokenRules(vars), IsEmpty()) << stored;
        const auto mend = std::ranges::find(mended, "characterVars.NHd69eSI.XAiresReached", &Mend::key);
        if (was == nullptr) {
            EXPECT_EQ(mend, mended.end()) << stored << " is sound";
        } else {
            // Has to stop the test when there is no mend, because the next line reads through the
            // iterator.
            ASSERT_NE(mend, mended.end()) << stored;
            EXPECT_EQ(mend->was, was);
        }
    }
}

TEST(RecordSweep, DigitTextsAndLooseFlagsReadAsWhatTheySpell) {
    // Numbers and flags are written here as quoted texts, or flags as 0 and 1. A text may have
    // spaces around its digits, as " 12 " does.
    const AppVars vars = UserData::DeserializeUserData(SaveText(R"({
        "gems": "1500", "magicScrolls": " 12 ", "currentChapter": "7", "prisonTime": "soon",
        "analyticsOptedOut": "1", "userOptedToRateApp": "true", "lastSaveTimestamp": "1700000000",
        "characterVars": {"NHd69eSI": {
            "playerCharacter": {"saveableObjectType": "objects.characters::Character", "_isEnemy": 1,
                                "_level": "40"},
            "currencies": {"Main Currency": {"saveableObjectType": "objects.core::OffsetNumber",
                "_baseValue": "2500", "_offset": "306", "_offsetIncreased": "false", "_maximumOffsetReached": 0}},
            "choiceUpgrades": {"NHd69eSI-Tap Upgrades-1": "9"}}}})"))
                             .value()
                             .appVars;
    EXPECT_EQ(vars.gems, 1500);
    EXPECT_EQ(vars.magicScrolls, 12);
    EXPECT_EQ(vars.currentChapter, 7);
    EXPECT_EQ(vars.prisonTime, 0) << "a text that spells no number takes the default";
    EXPECT_TRUE(vars.analyticsOptedOut);
    EXPECT_EQ(vars.userOptedToRateApp, true);
    EXPECT_EQ(vars.lastSaveTimestamp, 1700000000);
    const CharacterVars& state = *vars.FindCharacterVars(hero);
    EXPECT_TRUE(state.playerCharacter.isEnemy);
    EXPECT_EQ(state.playerCharacter.level, 40);
    // The text "false" and the number 0 both clear their flags; taking a non-empty text for true
    // would set the first.
    EXPECT_EQ(state.currencies.mainCurrency, Number(2500, 306));
    EXPECT_EQ(state.choiceUpgrades.at("NHd69eSI-Tap Upgrades-1"), 9);

    // Together with the flags above, this leaves true, 1, "true" and "1" as what reads as set. The
    // flag goes in as raw JSON, so the quotes around a text are part of it.
    for (const auto& [flag, read] : {std::pair{R"(0)", false},
                                     {R"("false")", false},
                                     {R"("0")", false},
                                     {R"(true)", true},
                                     {R"(2)", false},
                                     {R"("yes")", false}}) {
        const auto user = UserData::DeserializeUserData(SaveText(
            R"({"userOptedToRateApp": )" + std::string(flag) + R"(, "analyticsOptedOut": )" + flag + "}"));
        EXPECT_EQ(user->appVars.analyticsOptedOut, read) << flag;
    }
}

TEST(RecordSweep, ALaterVersionsLocaleStaysAndAnyOtherTextIsTheDefault) {
    // A locale this version doesn't know is kept if it is built of letters, digits, hyphens and
    // underscores. An empty text, one with a dot, slash or space, and one of 36 characters fall
    // back to "en", with exactly one mend.
    for (const auto& [locale, kept] : {std::pair{"fr-CA", true},
                                       {"zh_Hant_TW", true},
                                       {"x1", true},
                                       {"", false},
                                       {"../en", false},
                                       {"fr CA", false},
                                       {"fr.CA", false},
                                       {"abcdefghijklmnopqrstuvwxyz0123456789", false}}) {
        Mends mended;
        const AppVars vars =
            UserData::DeserializeUserData(SaveText(Json{{"locale", locale}}.dump()), &mended).value().appVars;
        EXPECT_EQ(vars.locale, kept ? locale : "en") << locale;
        EXPECT_EQ(mended.size(), kept ? 0U : 1U) << locale;
        EXPECT_THAT(RecordRules::BrokenRules(vars), IsEmpty()) << locale;
    }
}

TEST(RecordSweep, ControlCharactersLeaveNamesAndNothingElseDoes) {
    // The literal is raw, so the escapes are JSON's and the control characters appear only once
    // the text is parsed.
    const AppVars vars = UserData::DeserializeUserData(SaveText(R"({"characterVars": {"NHd69eSI": {
        "playerCharacter": {"saveableObjectType": "objects.characters::Character",
                            "_characterName": "\tZo\u0000\u00eb\u0085 \"Z\"\u007f\n\u00a0",
                            "_description": "two\nlines"}}}})"))
                             .value()
                             .appVars;
    const Character& character = vars.FindCharacterVars(hero)->playerCharacter;
    // The tab, U+0000, U+0085, U+007F and the line break are gone. U+00A0 is a space and no
    // control character, so it stays, even at the end.
    EXPECT_EQ(character.characterName, "Zo\u00eb \"Z\"\u00a0");
    // A description may run over several lines, so its line break stays.
    EXPECT_EQ(character.description, "two\nlines");
    EXPECT_THAT(RecordRules::BrokenRules(vars), IsEmpty());
}

} // namespace
} // namespace wickerlore::RecordSweep
