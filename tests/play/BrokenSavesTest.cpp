#include "model/save/ObjectGraph.h"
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
    EXPECT_THAT(RecordRules::BrokenRules(UserData::User().appVars), IsEmpty());
    EXPECT_THAT(RecordRules::BrokenRules(player.Stored().appVars), IsEmpty());
    for (const Item& item : player.Look().items) {
        EXPECT_FALSE(item.label.starts_with("-")) << item.label;
    }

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

TEST(BrokenSaves, AnOlderEncodingWithNumbersThatTextCannotHoldStartsSound) {
    using Limits = std::numeric_limits<double>;
    const UserStructure original = ReturningPlayer(40);
    UserStructure broken = original;
    broken.appVars.gems = -Limits::infinity();
    broken.appVars.magicScrolls = Limits::quiet_NaN();
    broken.appVars.prisonTime = -3600;
    CharacterVars& hero = Hero(broken);
    hero.playerCharacter.level = Limits::quiet_NaN();
    hero.currencies.mainCurrency = OffsetNumber::Restore({.baseValue = -Limits::infinity(), .offset = 612.5});
    hero.statistics.tap = -Limits::infinity();

    Player player(
        {.saveText = ObjectGraph::Encode(broken), .saveKind = platform::StoredValue::Kind::ObjectGraph});
    ExpectSoundStart(player, original);
    EXPECT_EQ(player.Character().currencies.mainCurrency,
              OffsetNumber::Restore({.baseValue = 1, .offset = 612}));
}

TEST(BrokenSaves, EachMendIsLoggedOnceInTheModesThatLog) {
    for (const auto& [mode, lines] : {std::pair{"Release", 0}, {"Test", 1}}) {
        Player player({.saveText = HandEdited(ReturningPlayer()), .mode = mode});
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

} // namespace
} // namespace wickerlore::play
