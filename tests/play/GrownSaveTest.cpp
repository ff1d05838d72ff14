#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "player/UserData.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(GrownSave, IsToldOnceTheLastSaveStaysAndTheGamePlaysOn) {
    Player player(ReturningPlayer());
    const std::string stored = UserData::SerializeUserData(player.Stored());
    UserData::User().appVars.unknownKeys["filler"] = '"' + std::string(SafeJson::maxBytes, 'x') + '"';
    const double money = player.Money();

    std::vector<std::string> texts;
    for (int round = 0; round < 3; ++round) {
        player.TapScene(2);
        player.Deactivate();
        player.Activate();
        std::ranges::copy(player.DismissAll(), std::back_inserter(texts));
    }
    EXPECT_THAT(texts, Contains(HasSubstr("too large to save")).Times(1));
    EXPECT_THAT(texts, Not(Contains(HasSubstr("free up some space"))));
    EXPECT_GT(player.Money(), money);
    player.Quit();
    EXPECT_EQ(UserData::SerializeUserData(player.Stored()), stored);
}

} // namespace
} // namespace wickerlore::play
