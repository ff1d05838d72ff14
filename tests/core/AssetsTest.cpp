/*
 * Adds, replaces and removes asset sets in a running game and looks up the results in the shared
 * asset manager. The player brings the game up with its start-up and main sets loaded, and the
 * tests change that stock. Additions finish some time after the call, so game time must pass
 * before their results are read, while removals finish within the call.
 */
#include "core/Assets.h"

#include "engine/assets/AssetManager.h"
#include "support/play/Player.h"
#include "support/play/Saves.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using engine::AssetKind;
using testing::UnorderedElementsAre;

std::vector<std::string> LoadedPortraits() {
    return Assets::Manager().TextureNames("cards-portraits/");
}

TEST(Assets, TheMainSetKeepsWhatTheStartupSetLoaded) {
    // Bringing up the player does all the loading; the checks below ask for nothing more.
    Player player(ReturningPlayer());
    const engine::AssetManager& manager = Assets::Manager();
    EXPECT_TRUE(manager.Has(AssetKind::Atlas, "startup"));
    EXPECT_TRUE(manager.HasTexture("scenes/startup/book"));
    EXPECT_TRUE(manager.HasTexture("loading/logo"));
    EXPECT_TRUE(manager.Has(AssetKind::Data, "translations"));
    EXPECT_FALSE(manager.Names(AssetKind::Emitter).empty()) << "particle settings are never replaced";
    EXPECT_TRUE(manager.Has(AssetKind::Atlas, "character-miBukggsB")) << "every atlas comes with the set";
    EXPECT_TRUE(manager.Has(AssetKind::Sound, "button-touch"));
}

TEST(Assets, PortraitsAreReplacedCardByCardAndNothingElseGoes) {
    Player player(ReturningPlayer());
    int completions = 0;
    const auto count = [&] { ++completions; };
    Assets::UpdateCardPortraitAssets(AssetMethod::Add, {"TrHeQsx0", "47cjU2nYw"}, {.onComplete = count});
    player.Wait(0.1);
    // One card is in both lists and stays, "47cjU2nYw" is dropped, and "uRZ6LcSHr" is loaded.
    Assets::UpdateCardPortraitAssets(AssetMethod::Replace, {"TrHeQsx0", "uRZ6LcSHr"}, {.onComplete = count});
    player.Wait(0.1);
    EXPECT_THAT(LoadedPortraits(), UnorderedElementsAre("cards-portraits/base-set/TrHeQsx0",
                                                        "cards-portraits/base-set/uRZ6LcSHr"));
    EXPECT_TRUE(Assets::IsCardPortraitLoaded("uRZ6LcSHr"));
    EXPECT_FALSE(Assets::IsCardPortraitLoaded("47cjU2nYw"));
    // A texture outside the portraits shows that the replacement kept to its own kind.
    EXPECT_TRUE(Assets::Manager().HasTexture("scenes/startup/book"));

    // "WrXV5mTns" was not loaded, which must neither fail nor hold back the completion. The count
    // is 3, one for each call so far.
    Assets::UpdateCardPortraitAssets(AssetMethod::Remove, {"TrHeQsx0", "WrXV5mTns"}, {.onComplete = count});
    EXPECT_EQ(completions, 3) << "a removal has nothing to wait for";
    EXPECT_THAT(LoadedPortraits(), UnorderedElementsAre("cards-portraits/base-set/uRZ6LcSHr"));
}

TEST(Assets, ACharacterSetComesAndGoesWithItsSceneImagesAndMusic) {
    Player player(ReturningPlayer());
    const std::string hero = "0G3syAhzn";
    // Asks the manager anew at each call, so the same check serves before and after the removal.
    const auto sceneImages = [&] { return Assets::Manager().TextureNames("scenes/" + hero + "/"); };
    bool added = false;
    Assets::UpdateAssets(AssetMethod::Add, Assets::CharacterSet(hero), [&] { added = true; });
    // Waits for the completion instead of a fixed time; the wait is limited to 5.
    player.WaitUntil([&] { return added; }, 5);
    EXPECT_FALSE(sceneImages().empty());
    EXPECT_TRUE(Assets::Manager().Has(AssetKind::Sound, "a-spooky-tale"));

    bool removed = false;
    Assets::UpdateAssets(AssetMethod::Remove, Assets::CharacterSet(hero), [&] { removed = true; });
    // No time passes between the call and this check, so the completion must have run inside the
    // call.
    EXPECT_TRUE(removed);
    EXPECT_TRUE(sceneImages().empty());
    EXPECT_FALSE(Assets::Manager().Has(AssetKind::Sound, "a-spooky-tale"));
    EXPECT_FALSE(Assets::Manager().Has(AssetKind::Atlas, "character-" + hero));
    // Another character's atlas must survive, or the removal has reached beyond its own set.
    EXPECT_TRUE(Assets::Manager().Has(AssetKind::Atlas, "character-NHd69eSI"));
}

} // namespace
} // namespace wickerlore::play
