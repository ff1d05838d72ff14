/*
 * Checks the reader and writer of save text, which must bring a game back from old, damaged and
 * later saves and write it out again without loss. Known keys become typed fields, while unknown
 * ones are kept as their own text and written back next to them. A bad value costs only itself: it
 * takes a default or is dropped, and the rest of the record stays. No record comes back only when
 * the text is no whole JSON object or lacks either of its two main objects. Many tests therefore
 * write what they have read and read that once more.
 */
#include "model/save/SaveText.h"

#include "FullSaveText.h"
#include "model/save/ObjectGraph.h"
#include "model/save/SafeJson.h"
#include "model/tables/Data.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <limits>
#include <set>

namespace wickerlore::UserData {
namespace {

using Json = nlohmann::json;
using RecordSweep::Mend;
using RecordSweep::Mends;
using testing::ElementsAre;
using testing::HasSubstr;

// The one character in fullSaveText that the game knows; "futureHero" is kept but not handed out
// as a character.
constexpr const char* hero = "ALow3pPsk";

// The search goes on one place after the last hit, so overlapping hits count as well: "aa" is in
// "aaa" twice.
std::size_t Count(std::string_view text, std::string_view part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// Takes what goes between the braces of "appVars", so an empty text gives a state without keys.
// The result must load, or value() throws.
UserStructure ReadAppVars(const std::string& keys) {
    return DeserializeUserData(R"({"pelmora": {}, "appVars": {)" + keys + "}}").value();
}

TEST(SaveText, EveryKeySurvivesTheRoundTrip) {
    const UserStructure user = DeserializeUserData(fullSaveText).value();
    // Parsing puts both texts into one key order, and dump(1) gives each value a line of its own,
    // so a failure shows the line that differs.
    EXPECT_EQ(Json::parse(SerializeUserData(user)).dump(1), Json::parse(fullSaveText).dump(1));

    // Only what is really unknown took the way round as text.
    EXPECT_THAT(user.appVars.unknownKeys, ElementsAre(testing::Key("petName")));
    // The key has no field of its own, and still HasFailedSyncData below must find it.
    EXPECT_THAT(user.pelmora.unknownKeys, ElementsAre(testing::Key("failedSyncData")));
    EXPECT_THAT(user.appVars.FindCharacterVars(hero)->unknownKeys,
                ElementsAre(testing::Key("previousXAireMainCurrencyValue")));
    // The number is odd and above 2^53, so a double could not hold it; it has to be read as an
    // integer.
    EXPECT_EQ(user.pelmora.facebookID, 10160000000000001U);
    EXPECT_TRUE(user.pelmora.HasFailedSyncData());
}

TEST(SaveText, AFreshRecordIsWrittenWithItsNulls) {
    const Json fresh = Json::parse(SerializeUserData({}));
    // The seventh key of "pelmora" in fullSaveText is the unknown failedSyncData, which a new
    // record lacks.
    EXPECT_EQ(fresh["pelmora"].size(), 6U);
    EXPECT_EQ(fresh["appVars"].size(), 38U);
    for (const Json& value : fresh["pelmora"]) {
        EXPECT_TRUE(value.is_null());
    }
    for (const char* key :
         {"characterVars", "currentCharacterID", "userOptedToRateApp", "lastSaveTimestamp"}) {
        EXPECT_TRUE(fresh["appVars"][key].is_null()) << key;
    }
    EXPECT_EQ(fresh["appVars"]["expansionsUnlocked"], Json::array({"Base Set"}));
    EXPECT_EQ(SerializeUserData(ReadAppVars("")), SerializeUserData({}))
        << "missing keys take their defaults";
}

TEST(SaveText, BrokenNumbersAndBytesNeverReachTheText) {
    using Limits = std::numeric_limits<double>;
    UserStructure user;
    auto vars = std::make_shared<CharacterVars>(NewCharacterVars(hero, "bad \xFF byte"));
    // Neither value can be written in JSON. Infinity must come back as the largest double and NaN
    // as 0, not as a text that no longer loads.
    vars->statistics = {.tap = Limits::infinity(), .income = Limits::quiet_NaN()};
    user.appVars.characterVars[hero] = vars;

    const auto read = DeserializeUserData(SerializeUserData(user)).value().appVars.FindCharacterVars(hero);
    EXPECT_EQ(read->statistics.tap, Limits::max());
    EXPECT_EQ(read->statistics.income, 0);
    // A number in the text that is too large ends at the same limit. The same spelling inside a
    // quoted value must not disturb the reading.
    EXPECT_EQ(ReadAppVars(R"("gems": 1e999, "petName": "1e999")").appVars.gems, Limits::max());
}

TEST(SaveText, UnknownValuesGoBackByteForByteAtEveryLevel) {
    // Most of these would change if they were parsed and written anew: 1e9 and 0.10 would lose
    // their spelling, the 23 digits their precision, and the list its spaces and line break.
    const std::string values[]{
        "1e9",
        "-0",
        "0.10",
        "1E+02",
        "12345678901234567890123",
        "[1e9, 2.50,\n 3]",
        R"({"b": 1, "a": 2.0})",
        R"("\u00e9\/")",
        "true",
        "null",
    };
    for (const std::string& value : values) {
        const std::string old = "\"old\": " + value;
        std::string text = fullSaveText;
        // The key goes in right behind the opening brace of nine records. The place is searched
        // for anew each time, because every insertion moves the text behind it.
        for (const char* record :
             {"\"pelmora\": {", "\"appVars\": {", "\"ALow3pPsk\": {", "\"statistics\": {", "\"notices\": [{",
              "\"options\": [{", "\"futureHero\": {", "\"playerCharacter\": {", "\"Main Currency\": {"}) {
            const std::size_t at = text.find(record);
            ASSERT_NE(at, text.npos) << record;
            text.insert(at + std::string_view(record).size(), old + ", ");
        }
        // The tenth copy stands at the top level, behind the first brace.
        text.insert(1, old + ", ");

        const std::string written = SerializeUserData(DeserializeUserData(text).value());
        // Known records are written without a space after the colon. That gives eight of the nine
        // above and the top level; "futureHero" goes back whole, with its space, and is looked for
        // on the next line.
        EXPECT_EQ(Count(written, "\"old\":" + value), 9U) << value << " in " << written;
        EXPECT_THAT(written, HasSubstr("\"futureHero\":{" + old + ", \"level\": 3}"));
        // A second round must change nothing more, or a save would drift a little with each load.
        EXPECT_EQ(SerializeUserData(DeserializeUserData(written).value()), written) << value;
    }
}

TEST(SaveText, AnUnknownValueThatWouldGrowPastTheBoundIsKept) {
    // A text far within the bound, whose numbers written in another form would pass it.
    std::string list = "[1e9";
    // An entry takes four bytes with its comma, so the list fills about 0.4 of the bound. Written
    // as 1000000000.0 it would take thirteen, or 1.3 of the bound.
    for (std::size_t count = 1; count < SafeJson::maxBytes / 10; ++count) {
        list += ",1e9";
    }
    list += ']';
    const std::string written = SerializeUserData(ReadAppVars(R"("gems": 3, "old": )" + list));
    EXPECT_LT(written.size(), SafeJson::maxBytes);
    // A plain comparison of positions, so that a failure doesn't print a text of this size.
    EXPECT_NE(written.find("\"old\":" + list), written.npos);
}

TEST(SaveText, ABadByteCostsACharacterNotTheGame) {
    using namespace std::string_literals;
    // In turn: a byte that UTF-8 doesn't use, a zero byte, a three-byte character cut after two, a
    // sound emoji, and a surrogate written as three bytes. The cut character gives one U+FFFD, but
    // the surrogate gives one for each byte. The s suffix is needed because a plain literal would
    // end at the zero.
    const std::string name = "Z\xFFo\0\xE2\x82!\xF0\x9F\x98\x80\xED\xA0\x80"s;
    const std::string replaced = "Z\uFFFDo\uFFFD\uFFFD!\U0001F600\uFFFD\uFFFD\uFFFD"s;
    std::string text = fullSaveText;
    // Only the start of the name is replaced; the quoted Z behind it stays, which is why it is
    // added to the expected name.
    text.replace(text.find("Zo\u00eb"), std::string_view("Zo\u00eb").size(), name);
    // The same bytes go into an unknown key and its value, since text that is only passed through
    // must be valid as well. The control byte \x01 becomes U+FFFD too.
    text.insert(1, "\"old\xC0\": [\"\x01"s + name + "\"], "s);

    const auto user = DeserializeUserData(text);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->appVars.FindCharacterVars(hero)->playerCharacter.characterName, replaced + " \"Z\"");
    EXPECT_THAT(user->unknownKeys,
                testing::Contains(testing::Pair("old\uFFFD", "[\"\uFFFD" + replaced + "\"]")));

    // The older encoding replaces the same bytes in the same way.
    UserStructure older;
    older.appVars.characterVars[hero] =
        std::make_shared<CharacterVars>(NewCharacterVars(hero, "Z\xFFo\xE2\x82!"));
    const auto throughTheGraph =
        DeserializeUserData(ObjectGraph::ToSaveText(ObjectGraph::Encode(older)).value()).value();
    EXPECT_EQ(throughTheGraph.appVars.FindCharacterVars(hero)->playerCharacter.characterName,
              "Z\uFFFDo\uFFFD!");
}

TEST(SaveText, RefusesWhatIsNoRecord) {
    // Neither an object without both "pelmora" and "appVars" nor one where either has the wrong
    // type is a record. The long row of brackets must be refused without the nesting using up the
    // stack.
    const std::string cases[]{
        "",
        "null",
        "7",
        "[]",
        "{",
        R"({"pelmora": {}})",
        R"({"pelmora": "", "appVars": {}})",
        R"({"pelmora": {}, "appVars": []})",
        std::string(200000, '['),
    };
    for (const std::string& text : cases) {
        EXPECT_FALSE(DeserializeUserData(text)) << text.substr(0, 100);
    }
    const std::string_view whole = fullSaveText;
    // A text cut short anywhere must be refused as a whole and not read as far as it goes. Steps
    // of 7 keep the number of readings down.
    for (std::size_t length = 0; length < whole.size(); length += 7) {
        ASSERT_FALSE(DeserializeUserData(whole.substr(0, length))) << length;
    }
}

TEST(SaveText, AByteOrderMarkChangesNoValue) {
    // Unknown values are copied as they stand in the text, so the three bytes of the mark must not
    // shift where a copy begins or ends.
    const std::string text =
        "\xEF\xBB\xBF" + std::string(fullSaveText).insert(1, R"("old": 12345678901234567890123, )");
    const std::string written = SerializeUserData(DeserializeUserData(text).value());
    EXPECT_THAT(written, HasSubstr(R"("old":12345678901234567890123)"));
    EXPECT_THAT(written, HasSubstr(R"("petName":"Biscuit")"));
}

TEST(SaveText, AnEscapedSurrogateWithoutItsPartnerCostsOnlyItself) {
    std::string text = fullSaveText;
    // The text searched for has JSON's backslashes before the quotes, as fullSaveText has. The new
    // name ends in the first half of a pair.
    text.replace(text.find("Zo\u00eb \\\"Z\\\""), std::string_view("Zo\u00eb \\\"Z\\\"").size(),
                 R"(Zo\u00eb \ud83d)");
    // Four cases: a first half alone; a second half alone before a sound pair; an escaped
    // backslash followed by the letters ud800, which is no surrogate; and a first half followed by
    // an ordinary escape, which must survive.
    text.insert(1, R"("old": ["\ud800", "\udc00\ud83d\ude00", "\\ud800", "\uDBFF\u0041"], )");

    const auto user = DeserializeUserData(text);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->appVars.FindCharacterVars(hero)->playerCharacter.characterName, "Zo\u00eb \uFFFD");
    // U+FFFD stands in the text itself, as for a bad byte; the pair and the escaped backslash stay.
    EXPECT_THAT(user->unknownKeys,
                testing::Contains(testing::Pair(
                    "old", "[\"\uFFFD\", \"\uFFFD\\ud83d\\ude00\", \"\\\\ud800\", \"\uFFFD\\u0041\"]")));
    // The gems come after the damaged name in the text, so the reading went on past it.
    EXPECT_EQ(user->appVars.gems, 1e25);
    const auto again = DeserializeUserData(SerializeUserData(*user));
    ASSERT_TRUE(again);
    EXPECT_EQ(SerializeUserData(*again), SerializeUserData(*user));
}

TEST(SaveText, AnObjectOfALaterClassIsReadAndItsClassAndKeysStay) {
    // A class this version doesn't know, put where only unknown keys can hold it: among the
    // currencies and in a list under an unknown key.
    const std::string ingot = R"({"saveableObjectType": "objects.core::Ingot", "_mass": 7})";
    std::string text = fullSaveText;
    text.insert(text.find("\"Buttons\""), "\"Gold\": " + ingot + ", ");
    text.insert(text.find("\"petName\""), "\"vault\": [" + ingot + "], \"saveableObjectType\": \"x\", ");
    // Replaces the object behind the key up to the first closing brace, so that object may hold no
    // other object. The key must be in the text.
    const auto replace = [&](const std::string& key, const std::string& object) {
        const std::size_t at = text.find(key);
        text.replace(at, text.find('}', at) + 1 - at, key + object);
    };
    replace(
        "\"playerCharacter\": ",
        R"({"saveableObjectType": "objects.characters::Hero", "_ID": "ALow3pPsk", "_level": 40, "_wings": 2})");
    replace(
        "\"Main Currency\": ",
        R"({"saveableObjectType": "objects.core::BigNumber", "_baseValue": 1, "_offset": 30, "_digits": 9})");

    auto user = DeserializeUserData(text);
    ASSERT_TRUE(user);
    EXPECT_EQ(user->appVars.gems, 1e25);
    CharacterVars& state = *user->appVars.FindCharacterVars(hero);
    // The known fields of a later class are read although the class name is not the expected one.
    EXPECT_EQ(state.playerCharacter.level, 40);
    EXPECT_EQ(state.currencies.mainCurrency.Offset(), 30);

    // What is played after loading is saved, and the later class and its keys go back around it.
    state.playerCharacter.level = 41;
    state.currencies.mainCurrency.SetOffset(31);
    user->appVars.gems = 12;
    const std::string written = SerializeUserData(*user);
    const Json saved = Json::parse(written);
    const Json& savedState = saved["appVars"]["characterVars"][hero];
    EXPECT_EQ(savedState["playerCharacter"]["_level"], 41);
    EXPECT_EQ(savedState["playerCharacter"]["_wings"], 2);
    // The class name goes back as it was read. Writing this version's own name over it would make
    // the later version take the object for another class.
    EXPECT_EQ(savedState["playerCharacter"]["saveableObjectType"], "objects.characters::Hero");
    const Json& currency = savedState["currencies"]["Main Currency"];
    EXPECT_EQ(currency["_offset"], 31);
    EXPECT_EQ(currency["_digits"], 9);
    EXPECT_EQ(currency["saveableObjectType"], "objects.core::BigNumber");
    EXPECT_EQ(saved["appVars"]["gems"], 12);
    EXPECT_EQ(saved["appVars"]["saveableObjectType"], "x");
    EXPECT_THAT(written, HasSubstr("\"Gold\":" + ingot));
    EXPECT_THAT(written, HasSubstr("\"vault\":[" + ingot + "]"));
    // What was written loads again and gives the same text, so the later keys survive more than
    // one save.
    EXPECT_EQ(SerializeUserData(DeserializeUserData(written).value()), written);

    // In a map or a list of the game's own, a class tag is one more entry, and the game's entries stay.
    const AppVars tagged =
        DeserializeUserData(R"({"pelmora": {}, "appVars": {"characterVars": {"saveableObjectType": 600,
            "ALow3pPsk": {"multiBuy": 10}}, "choiceUpgrades": {"saveableObjectType": "x", "Treasure Shop": {"treasure_2": 3}}}})")
            .value()
            .appVars;
    EXPECT_EQ(tagged.FindCharacterVars(hero)->multiBuy, 10);
    EXPECT_THAT(tagged.choiceUpgrades, ElementsAre(testing::Key("Treasure Shop")));
    // Only the game state is handed over: the unknown entry is kept inside it and so comes along
    // to the new record.
    const std::string taggedText = SerializeUserData({.appVars = tagged});
    EXPECT_THAT(taggedText, HasSubstr(R"("saveableObjectType":600)"));
    EXPECT_EQ(DeserializeUserData(taggedText).value().appVars.FindCharacterVars(hero)->multiBuy, 10);
}

TEST(SaveText, AKnownKeyWithALaterVersionsValueIsMendedAndSaid) {
    Mends mended;
    // The values have the right type but name things this version doesn't have, which must be told
    // and not just replaced.
    const AppVars vars = DeserializeUserData(R"({"pelmora": {}, "appVars": {"characterVars": {"ALow3pPsk": {
            "playerCharacter": {"_attackType": "Laser", "_species": "Robot", "_level": 3},
            "currentScene": "Moon", "previousScene": "Mars", "currentAction": {"type": "Nap"}}}}})",
                                             &mended)
                             .value()
                             .appVars;
    const CharacterVars& state = *vars.FindCharacterVars(hero);
    EXPECT_EQ(state.playerCharacter.attackType, AttackType::Gun);
    EXPECT_EQ(state.playerCharacter.species, Species::Other);
    EXPECT_EQ(state.playerCharacter.level, 3);
    EXPECT_EQ(state.currentScene, Scene::TapUpgrades);
    EXPECT_FALSE(state.currentAction);
    const std::string path = std::string("characterVars.") + hero + ".";
    // The old value is told as JSON, with its quotes. For the action only its type is told,
    // although the whole action is dropped.
    for (const auto& [key, was] : {std::pair{"playerCharacter._attackType", "\"Laser\""},
                                   {"playerCharacter._species", "\"Robot\""},
                                   {"currentScene", "\"Moon\""},
                                   {"previousScene", "\"Mars\""},
                                   {"currentAction", "\"Nap\""}}) {
        const auto mend = std::ranges::find(mended, path + key, &Mend::key);
        ASSERT_NE(mend, mended.end()) << key;
        EXPECT_EQ(mend->was, was) << key;
    }
}

TEST(SaveText, ADeepNestCostsOnlyItself) {
    // The brackets are balanced, so this is valid JSON, only too deep to be followed by plain
    // recursion. The gems stand behind it and must be there after both readings.
    const std::string nest = std::string(200000, '[') + std::string(200000, ']');
    const UserStructure user = ReadAppVars(R"("nest": )" + nest + R"(, "gems": 40)");
    EXPECT_EQ(DeserializeUserData(SerializeUserData(user)).value().appVars.gems, 40);
}

TEST(SaveText, AWrongTypeTakesItsDefaultAndTheRestStays) {
    // Wrong types at several depths, with sound neighbours beside them that must survive.
    const AppVars vars = ReadAppVars(R"(
        "gems": "many", "magicScrolls": 9, "cards": [3, "NHd69eSI", null], "notices": [7, {"ID": "n", "timestamp": []}],
        "expansionsUnlocked": {}, "soundVolume": 40, "choiceUpgrades": {"A": 1, "B": {"x": "y", "z": 2}},
        "characterVars": {"NHd69eSI": 5, "ALow3pPsk": {
            "playerCharacter": null, "currencies": {"Main Currency": {"_baseValue": 250, "_offset": null, "old": 1}},
            "statistics": {"Tap": true, "Income": 8}, "choiceUpgrades": null, "currentScene": ""}})")
                             .appVars;

    EXPECT_EQ(vars.gems, 0);
    EXPECT_EQ(vars.magicScrolls, 9);
    // Entries of a list are judged one by one: the 3 and the null go, and the name between them
    // stays.
    EXPECT_THAT(vars.cards, ElementsAre("NHd69eSI"));
    EXPECT_THAT(vars.notices, ElementsAre(testing::Field(&Notice::ID, "n")));
    // An object in place of the list gives the default, which is the base set and not an empty
    // list.
    EXPECT_THAT(vars.expansionsUnlocked, ElementsAre(Expansion::BaseSet));
    EXPECT_EQ(vars.soundVolume, 1);
    // "A" is no map of levels and is dropped whole, while "B" loses only the entry whose level is
    // a text.
    EXPECT_THAT(vars.choiceUpgrades, ElementsAre(testing::Pair("B", UpgradeLevels{{"z", 2}})));

    ASSERT_THAT(vars.characterVars, ElementsAre(testing::Key(hero)));
    const CharacterVars& state = *vars.FindCharacterVars(hero);
    EXPECT_EQ(state.playerCharacter.level, 1);
    EXPECT_EQ(state.playerCharacter.attackType, AttackType::Gun);
    // The null offset takes its default, and the value 250 beside it is kept.
    EXPECT_EQ(state.currencies.mainCurrency, OffsetNumber(250));
    // A truth value in place of a number counts as 1, so this is no case for the default.
    EXPECT_EQ(state.statistics.tap, 1);
    EXPECT_EQ(state.statistics.income, 8);
    EXPECT_EQ(state.currentScene, Scene::TapUpgrades) << "there is no previous scene to go back to";
}

TEST(SaveText, NoValueOfAnyTypeAtAnyKeyLosesTheRecord) {
    const Json whole = Json::parse(fullSaveText);
    const Json leaves = whole.flatten();
    std::set<std::string> paths;
    for (const auto& leaf : leaves.items()) {
        // flatten() lists only the leaves, so the walk goes up from each one to reach the objects
        // and lists around it. It stops before the top-level keys, because a record without
        // "pelmora" or "appVars" is refused. The set drops the parents that several leaves share.
        for (Json::json_pointer path(leaf.key()); !path.parent_pointer().empty(); path.pop_back()) {
            if (path.back() != "saveableObjectType") {
                paths.insert(path.to_string());
            }
        }
    }
    for (const std::string& path : paths) {
        for (const Json& value : Json::parse(R"([null, -1.5, "x", [{}]])")) {
            // A new copy for each value, so that damages don't add up and a failure points to a
            // single key.
            Json damaged = whole;
            damaged[Json::json_pointer(path)] = value;
            const auto user = DeserializeUserData(damaged.dump());
            ASSERT_TRUE(user) << path << " = " << value;
            // The gems stand for the rest of the record: they may change only when they are
            // themselves what was damaged.
            ASSERT_TRUE(user->appVars.gems == 1e25 || path == "/appVars/gems") << path;
        }
    }
}

TEST(SaveText, UnknownNamesAreNeverHandedToTheGame) {
    // fullSaveText has a card, an alien and a character that this version doesn't know. They are
    // written back on saving, but the game must not see them in its own lists.
    const AppVars kept = DeserializeUserData(fullSaveText).value().appVars;
    EXPECT_THAT(kept.cards, ElementsAre("NHd69eSI", hero));
    EXPECT_THAT(kept.aliensEncountered, ElementsAre(Data::offerAlienID));
    EXPECT_THAT(kept.characterVars, ElementsAre(testing::Key(hero)));

    const AppVars vars = ReadAppVars(R"("currentCharacterID": "gkbnefB9Z", "locale": "../../etc",
        "characterVars": {"ALow3pPsk": {"playerCharacter": {"_ID": "nobody"}, "currentLocation": "../x",
            "currentScene": "Moon", "previousScene": "Mars", "currentAction": {"type": "Nap"}}})")
                             .appVars;
    EXPECT_EQ(vars.currentCharacterID, "");
    EXPECT_EQ(vars.locale, "en");
    const CharacterVars& state = *vars.FindCharacterVars(hero);
    // The key under which the state is stored decides, not the ID written inside it.
    EXPECT_EQ(state.playerCharacter.ID, hero);
    // An unknown location falls back to the character's own.
    EXPECT_EQ(state.currentLocation, hero);
    EXPECT_EQ(state.currentScene, Scene::TapUpgrades);
    EXPECT_EQ(state.previousScene, std::nullopt);
    EXPECT_FALSE(state.currentAction);
}

TEST(SaveText, TheDebugListingFollowsTheKeyOrder) {
    const auto lines = DescribeAppVars({.cards = {"TrHeQsx0"}});
    // One line for each of the 38 keys that a new record writes, including those that are null.
    ASSERT_EQ(lines.size(), 38U);
    EXPECT_EQ(lines[0], "characterVars: null");
    // A list is shown with its positions, and the closing comma and space are part of the line.
    EXPECT_EQ(lines[1], "cards: {0 = TrHeQsx0}, ");
    EXPECT_EQ(lines[4], "currentChapter: 1");
}

} // namespace
} // namespace wickerlore::UserData
