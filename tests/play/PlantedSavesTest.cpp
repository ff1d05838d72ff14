/*
 * Starts games from stored records that hold values this game would not write itself, and checks
 * what the player sees, what the log says and what is stored afterwards. Each test plants one kind
 * of odd value: a device code, a hero's name or a locale. The code is replaced and the name
 * cleaned, while the locale is kept. Deactivating the game writes the record, so the stored text
 * is read after that.
 */
#include "core/AppState.h"
#include "core/Translations.h"
#include "model/save/SaveText.h"
#include "player/UserData.h"
#include "support/model/RecordRules.h"
#include "support/platform/Doubles.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wickerlore::play {
namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

/// The save text as the store holds it now.
std::string StoredBytes(Player& player) {
    return player.Device().Get().storage.Open("SaveData")->Get("user").value().bytes;
}

TEST(PlantedSaves, ADeviceCodeThatNoDeviceMakesGivesWayToANewOne) {
    UserStructure save = ReturningPlayer();
    // The letters are hexadecimal digits as in a real code; only the length is wrong, 3,000,000
    // instead of 32.
    const std::string planted(3'000'000, 'f');
    save.pelmora.uniqueDeviceCode = planted;
    Player player(save, {.mode = "Test"});

    const std::string code = App::State().uniqueDeviceCode;
    EXPECT_THAT(code, testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_EQ(UserData::User().pelmora.uniqueDeviceCode, code);
    player.Deactivate();
    EXPECT_THAT(StoredBytes(player), HasSubstr('"' + code + '"'));
    // A hundred characters are enough to find a remnant, and a code of 32 cannot match them.
    EXPECT_THAT(StoredBytes(player), Not(HasSubstr(planted.substr(0, 100))));

    const std::string log = player.Device().Log().text;
    EXPECT_THAT(log,
                HasSubstr("Mended pelmora.uniqueDeviceCode in the stored record: a text of 3000000 bytes "
                          "became none"));
    // The log gives the size of what was dropped but must not repeat its content.
    EXPECT_THAT(log, Not(HasSubstr(planted.substr(0, 100))));
}

TEST(PlantedSaves, AHeroWithoutANameShowsItsCardsNameAndNoControlCharacter) {
    // The name is missing, made only of control characters, or mixed with them; the last loses its
    // tab and its delete character and becomes OurHero.
    for (const auto& [name, shown] : {std::pair<nlohmann::json, std::string>{nullptr, ""},
                                      {"\x01\n", ""},
                                      {"Our\tHero\x7F", "OurHero"}}) {
        SCOPED_TRACE(name.dump());
        UserStructure save = ReturningPlayer();
        Hero(save).playerCharacter.level = 21;
        nlohmann::json text = nlohmann::json::parse(UserData::SerializeUserData(save));
        nlohmann::json& character =
            text["appVars"]["characterVars"][Data::defaultCharacterID]["playerCharacter"];
        if (name.is_null()) {
            character.erase("_characterName");
        } else {
            character["_characterName"] = name;
        }
        Player player({.saveText = text.dump()});

        const std::string line =
            (shown.empty() ? App::CardText(Data::defaultCharacterID).name : shown) + ": Level 21";
        std::vector<std::string> labels;
        for (const Item& item : player.Look().items) {
            labels.push_back(item.label);
        }
        EXPECT_THAT(labels, testing::Contains(line));
        EXPECT_THAT(labels, Not(testing::Contains(testing::StartsWith(": Level"))));
    }
}

TEST(PlantedSaves, ALaterVersionsLocaleStaysInTheRecordAndTheGameSpeaksEnglish) {
    UserStructure save = ReturningPlayer();
    save.appVars.locale = "fr-CA";
    Player player(save);
    EXPECT_EQ(player.Look().screen, "Game");
    EXPECT_FALSE(App::AppName().empty()) << "the English table is loaded";
    EXPECT_THAT(RecordRules::BrokenRules(UserData::User().appVars), IsEmpty());
    player.Deactivate();
    // What the game speaks and what it stores part here: saving must not put English in place of
    // the locale.
    EXPECT_EQ(player.Stored().appVars.locale, "fr-CA");
}

} // namespace
} // namespace wickerlore::play
