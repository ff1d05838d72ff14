/*
 * Starts the game from damaged or unfamiliar saves and checks that it mends what breaks the rules
 * and keeps the rest. Each test prepares a record, as edited text or in the older object graph
 * encoding, and hands it to a Player, which loads it on construction. The results are then read
 * from the running game, the stored record and the device's log.
 */
#include "model/save/ObjectGraph.h"
#include "model/save/SaveText.h"
#include "player/UserData.h"
#include "support/model/RecordRules.h"
#include "support/platform/Doubles.h"
#include "support/play/Player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <limits>

namespace wickerlore::play {
namespace {

using testing::IsEmpty;

/// The game came up on its first hero, free, and everything it holds keeps the rules of a sound record.
void ExpectSoundStart(Player& player, const UserStructure& original) {
    EXPECT_EQ(player.Look().screen, "Game");
    // The mended values must reach storage as well as memory, or the next start would load the
    // same damage again.
    EXPECT_THAT(RecordRules::BrokenRules(UserData::User().appVars), IsEmpty());
    EXPECT_THAT(RecordRules::BrokenRules(player.Stored().appVars), IsEmpty());
    // A label that starts with a minus sign would mean that a negative amount got through to the
    // screen.
    for (const Item& item : player.Look().items) {
        EXPECT_FALSE(item.label.starts_with("-")) << item.label;
    }

    // The numbers that the tests damage must fall back to 0, or to 1 for the level, while fields
    // they leave alone must match the original record.
    const AppVars& vars = player.Vars();
    EXPECT_EQ(vars.gems, 0);
    EXPECT_EQ(vars.magicScrolls, 0);
    EXPECT_EQ(vars.prisonTime, 0);
    EXPECT_EQ(vars.currentChapter, original.appVars.currentChapter);
    EXPECT_EQ(vars.cards, original.appVars.cards);
    EXPECT_EQ(vars.tutorialsCompleted, original.appVars.tutorialsCompleted);
    EXPECT_EQ(vars.notices.size(), original.appVars.notices.size());
    EXPECT_EQ(player.Character().playerCharacter.level, 1);
}

TEST(BrokenSaves, AHandEditedSaveStartsSoundWithNothingElseLost) {
    const UserStructure original = ReturningPlayer(40);
    Player player({.saveText = HandEdited(original)});
    ExpectSoundStart(player, original);

    const CharacterVars& hero = player.Character();
    EXPECT_EQ(player.Vars().totalTimesAppOpened, 8) << "seven, spelled as digits, and this opening";
    EXPECT_EQ(hero.statistics.income, 12);
    EXPECT_EQ(hero.multiBuy, 1);
    EXPECT_EQ(hero.currencies.mainCurrency.Offset(), 2999718);
    EXPECT_GE(hero.currencies.mainCurrency.Value(), 1);
    EXPECT_EQ(hero.choiceUpgrades.at(ChoiceID(Data::defaultCharacterID, Scene::OtherUpgrades, 3)), 50);
}

// Infinity and NaN have no form in JSON, so this record is stored as an object graph, which can
// carry them into the loader.
TEST(BrokenSaves, AnOlderEncodingWithNumbersThatTextCannotHoldStartsSound) {
    using Limits = std::numeric_limits<double>;
    const UserStructure original = ReturningPlayer(40);
    UserStructure broken = original;
    broken.appVars.gems = -Limits::infinity();
    broken.appVars.magicScrolls = Limits::quiet_NaN();
    // This one is finite but negative, so a check for infinity and NaN alone would let it pass.
    broken.appVars.prisonTime = -3600;
    CharacterVars& hero = Hero(broken);
    hero.playerCharacter.level = Limits::quiet_NaN();
    hero.currencies.mainCurrency = OffsetNumber::Restore({.baseValue = -Limits::infinity(), .offset = 612.5});
    hero.statistics.tap = -Limits::infinity();

    Player player(
        {.saveText = ObjectGraph::Encode(broken), .saveKind = platform::StoredValue::Kind::ObjectGraph});
    ExpectSoundStart(player, original);
    // The two halves of the number are mended separately: the infinite base becomes 1, and the
    // offset only loses its fraction, from 612.5 to 612.
    EXPECT_EQ(player.Character().currencies.mainCurrency,
              OffsetNumber::Restore({.baseValue = 1, .offset = 612}));
}

TEST(BrokenSaves, EachMendIsLoggedOnceInTheModesThatLog) {
    for (const auto& [mode, lines] : {std::pair{"Release", 0}, {"Test", 1}}) {
        Player player({.saveText = HandEdited(ReturningPlayer()), .mode = mode});
        // The log is read after quitting, so a second mend of the same field, for instance during
        // a save, would raise the count to 2.
        player.Quit();
        const std::string log = player.Device().Log().text;
        for (const char* key : {"gems", "prisonTime", "characterVars.NHd69eSI.currencies.Main Currency"}) {
            const std::string line = fmt::format("Mended {} in the stored record", key);
            std::size_t count = 0;
            for (std::size_t at = log.find(line); at != log.npos; at = log.find(line, at + 1)) {
                ++count;
            }
            EXPECT_EQ(count, lines) << mode << ": " << line;
        }
    }
}

TEST(BrokenSaves, ASaveWithALaterVersionsValuesPlaysOnAndKeepsThemThroughTheNextSave) {
    const UserStructure original = ReturningPlayer(40);
    UserStructure named = original;
    Hero(named).playerCharacter.characterName = "Wren";
    // The text begins with a UTF-8 byte order mark, which the loader has to skip before the JSON
    // starts.
    std::string text = "\xEF\xBB\xBF" + UserData::SerializeUserData(named);
    // Inserts right after the first match, so the parts that add fields to an object end in a
    // comma to join the fields already there.
    const auto insert = [&text](std::string_view after, std::string_view part) {
        const std::size_t at = text.find(after);
        ASSERT_NE(at, text.npos) << after;
        text.insert(at + after.size(), part);
    };
    // The number is too large for a 64-bit integer and a double would round it, so it survives
    // only if its digits are kept as written.
    const std::string vault =
        R"("vault":{"saveableObjectType":"objects.core::Vault","_coins":12345678901234567890123})";
    insert("\"appVars\":{", vault + ",");
    insert("\"playerCharacter\":{", R"("_mood":"\ud83d","pet":{"name":"Rex"},)");
    insert("\"Main Currency\":{", R"("_glow":1.50,)");
    insert("\"currencies\":{", R"("Gold":{"saveableObjectType":"objects.core::Ingot","_mass":7},)");
    // Half of a surrogate pair stands for no character, so the name must load as Wren followed by
    // the replacement character.
    insert("\"_characterName\":\"Wren", R"(\ud83d)");
    // The old value moves into an extra field so that the JSON stays valid: a value X turns into
    // "Laser" for the attack type, followed by "was" with X.
    text.replace(text.find("\"_attackType\":\""), std::string_view("\"_attackType\":\"").size(),
                 "\"_attackType\":\"Laser\",\"was\":\"");

    Player player({.saveText = text, .mode = "Test"});
    EXPECT_EQ(player.Look().screen, "Game");
    EXPECT_EQ(player.Vars().currentChapter, 40) << "the stored game, not a new one";
    EXPECT_EQ(player.Vars().cards, original.appVars.cards);
    EXPECT_EQ(player.Character().playerCharacter.characterName, "Wren\uFFFD");
    player.Wait(3);
    // Forces a save by the game itself, so the checks below read what it wrote and not the text it
    // was given.
    UserData::SaveUserData();
    player.Quit();

    const std::string stored = player.Device().Get().storage.Open("SaveData")->Get("user").value().bytes;
    // These are compared character by character, so even the trailing zero of 1.50 must come back.
    // The mood is checked apart, because its broken character is replaced.
    for (const std::string& kept :
         {vault, std::string(R"("pet":{"name":"Rex"})"), std::string(R"("_glow":1.50)"),
          std::string(R"("Gold":{"saveableObjectType":"objects.core::Ingot","_mass":7})")}) {
        EXPECT_NE(stored.find(kept), stored.npos) << kept;
    }
    EXPECT_NE(stored.find("\"_mood\":\"\uFFFD\""), stored.npos);
    // The attack type is a field the game knows, so a value it doesn't know is mended, and the log
    // quotes what was there.
    EXPECT_NE(player.Device().Log().text.find(fmt::format(
                  "Mended characterVars.{}.playerCharacter._attackType in the stored record: \"Laser\"",
                  Data::defaultCharacterID)),
              std::string::npos);
}

} // namespace
} // namespace wickerlore::play
