/*
 * Turns taps and income into main currency, character experience and chapter experience. Taps and
 * income both go through `Pay`, which adds one point of experience and the amount; only taps also
 * advance the chapter. Levels rise in `CheckCharacterLevel`, which compares the gathered
 * experience with the requirement and calls `LevelUp`.
 */
#include "screens/gameplay/Earning.h"

#include "core/App.h"
#include "core/Debug.h"
#include "core/Sounds.h"
#include "core/timing/GameJuggler.h"
#include "model/formulas/Progression.h"
#include "model/formulas/Yields.h"
#include "player/UserData.h"
#include "screens/gameplay/FlyingCurrency.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Scenes.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/Upgrades.h"
#include "screens/gameplay/battle/Battle.h"
#include "screens/gameplay/hud/CenterTexts.h"
#include "screens/gameplay/hud/Hud.h"
#include "screens/main/ChapterRewards.h"
#include "screens/main/Header.h"
#include "screens/main/Main.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "utils/WordNumbers.h"

#include <algorithm>

namespace wickerlore::Earning {
namespace {

// Keeps the bonus from flying up on top of the "LEVEL UP!" text.
constexpr double bonusTextDelay = 1;

double YieldOf(const Game& game, Stat tapOrIncome) {
    return Yields::GetYield(UserData::User().appVars, game.Vars(), tapOrIncome);
}

double ExperienceRequired(const Character& player) {
    const double required =
        Progression::GetNextLevelExperienceRequired(UserData::User().appVars, player.level);
    Debug::Trace("Amount Needed for {}: {}", player.characterName, required);
    return required;
}

// Adds experience but does not test for a new level; that is left to `CheckCharacterLevel`.
void Pay(Game& game, double amount) {
    GiveExperience(game, 1);
    Stats::SetStat(game, Stat::MainCurrency, ModType::Increase, amount);
}

void LevelUp(Game& game) {
    Character& player = game.Vars().playerCharacter;
    // Experience beyond the requirement is lost, not carried over: with 130 of 100 points, the
    // next level starts at 0.
    player.experience = 0;
    player.level = std::min(player.level + 1, App::maxCharacterLevel);

    // Worked out after the level has risen, and captured by value so that the delayed text shows
    // the sum really paid.
    const double bonus = Yields::GetLevelBonus(game.Vars());
    Stats::SetStat(game, Stat::MainCurrency, ModType::Increase, bonus);
    game.GetCenterTexts().FlyingTextFieldEffect("LEVEL UP!", App::CurrentTheme().bonusColor);
    GameJuggler::DelayCall("levelUpEffectDelayedCall", bonusTextDelay, game.Guard([&game, bonus] {
        game.GetCenterTexts().FlyingTextFieldEffect("+" + Stats::GetCurrencyString(game, bonus));
    }));
    Sounds::PlayEventMusic("crowd-cheer");
    game.GetUpgrades().RefreshAdvancedChoices();
}

} // namespace

void ViewPortTouch(Game& game, const engine::Touch& touch) {
    // During a battle a tap earns nothing and leaves the choice list open.
    if (game.GetBattle().IsBusy()) {
        return;
    }
    game.GetCenterTexts().RemoveSplashTextFieldEffect();
    game.GetScenes().CloseChoiceList();
    game.GetFlyingCurrency().AddTapParticle(touch);
    Pay(game, YieldOf(game, Stat::Tap));
    GiveChapterExperience(game);
}

void GiveIncome(Game& game) {
    const double amount = YieldOf(game, Stat::Income);
    game.GetFlyingCurrency().AddIncomeParticles(amount);
    Pay(game, amount);
}

void GiveExperience(Game& game, double amount) {
    // Tests the value before adding, so the last addition may pass the limit; after that it stays
    // put.
    if (double& experience = game.Vars().playerCharacter.experience; experience < App::absoluteMaxNumber) {
        experience += amount;
    }
}

void CheckCharacterLevel(Game& game) {
    const Character& player = game.Vars().playerCharacter;
    // Raises one level at most per call. At the top level experience may go on growing without
    // effect.
    if (player.level < App::maxCharacterLevel && player.experience >= ExperienceRequired(player)) {
        LevelUp(game);
    }
    game.GetHud().UpdateCharacterProgressBar();
}

void GiveLevels(Game& game, double count) {
    Character& player = game.Vars().playerCharacter;
    // Goes to one level short of the target and fills the experience, so that
    // `CheckCharacterLevel` makes the last step with its effects and a single bonus. From level 10
    // with a `count` of 3, this sets 12 and `LevelUp` makes it 13. At the top level no `LevelUp`
    // follows.
    player.level = std::min(player.level + count - 1, App::maxCharacterLevel);
    player.experience = ExperienceRequired(player);
    CheckCharacterLevel(game);
}

void GiveChapterExperience(Game& game) {
    AppVars& appVars = UserData::User().appVars;
    if (appVars.currentChapter >= App::maxChapter) {
        return;
    }
    Header& header = game.ParentScreen().GetHeader();
    appVars.chapterExperience += 1;
    if (appVars.chapterExperience >= Progression::GetNextChapterExperienceRequired(appVars)) {
        appVars.chapterExperience = 0;
        // Raised before the header, the pop-up and the reward, which all rely on the new chapter.
        appVars.currentChapter = std::min(appVars.currentChapter + 1, App::maxChapter);
        header.UpdateNextChapterReward();
        PopUps::ChestPopUp("Chapter " + WordNumbers::getWordNumbers(appVars.currentChapter));
        ChapterRewards::GiveChapterReward();
    }
    // Reached with or without a new chapter, so the bar follows each point and falls back after a
    // rise.
    header.UpdateChapterProgressBar();
}

} // namespace wickerlore::Earning
