/*
 * Rolls the conditions under which a game is launched: the device, the mode, the driver's seed
 * and, unless the game is new, a save. RollLaunch picks MidGame or EndGame, and both build on
 * RollSave, which takes a returning player and gives every owned hero a wealth of its own through
 * the function passed in. The finished structure is serialised, so the game receives it as save
 * text.
 */
#include "endurance/monkey/Starts.h"

#include "model/formulas/Progression.h"
#include "model/save/SaveText.h"
#include "support/play/Saves.h"
#include "utils/ConwayWechslerSystem.h"

#include <cmath>

namespace wickerlore::monkey {
namespace {

using ConwayWechslerSystem::maximumPowerOf;
using ConwayWechslerSystem::offsetAmount;

constexpr std::size_t upgradesPerScene = 10;

struct Wealth {
    /// The main currency is at most ten to this power.
    double powerOfTen;
    double offset;
    double level;
    int upgradeLevels;
};

void RollHero(CharacterVars& hero, const Wealth& wealth, Dice& dice) {
    // Up to three powers of ten below the limit: a power of 40 gives between 1e37 and 1e40.
    const double money = std::pow(10, wealth.powerOfTen - dice.Between(0, 3));
    hero.currencies.mainCurrency = OffsetNumber::Restore({.baseValue = money, .offset = wealth.offset});
    // Tap is rounded up and income down. With a balance of 10, the least that mid-game wealth
    // allows, tap is still 1 but income is 0.
    hero.statistics = {.tap = std::ceil(money / 1e4), .income = std::floor(money / 1e3), .risk = 60};
    hero.playerCharacter.level = wealth.level;
    for (const Scene scene : AllOf<Scene>()) {
        // The first failed roll ends the scene, so upgrades fill positions from 0 without gaps.
        // All ten are filled in about 16 scenes of 100, though a level may itself be 0.
        for (std::size_t position = 0; position < upgradesPerScene && !dice.OneIn(6); ++position) {
            hero.choiceUpgrades[ChoiceID(hero.playerCharacter.ID, scene, position)] =
                dice.Below(wealth.upgradeLevels);
        }
    }
}

Wealth MidGameWealth(Dice& dice) {
    return {
        .powerOfTen = dice.Between(4, 40), .offset = 0, .level = 1.0 + dice.Below(300), .upgradeLevels = 50};
}

/// Mostly on the brink of an overflow, some of them at the last one.
Wealth EndGameWealth(Dice& dice) {
    // 305.99 stands twice, so half of the heroes get it. Ten to that power is about 9.8e305, less
    // than a factor of 200 below the largest double.
    return {.powerOfTen = dice.Among({100.0, 303.0, 305.99, 305.99}),
            .offset = dice.Among({0.0, offsetAmount, 5000 * offsetAmount, maximumPowerOf - offsetAmount}),
            .level = dice.Among({5000.0, App::maxCharacterLevel - 1, App::maxCharacterLevel}),
            .upgradeLevels = 1'000'000};
}

UserStructure RollSave(double chapter, Wealth (*rollWealth)(Dice&), Dice& dice) {
    UserStructure save = play::ReturningPlayer(chapter);
    AppVars& vars = save.appVars;
    // Leaves the player 50 short of the next chapter. The requirement is computed from vars, so
    // the chapter must already be set in the save.
    vars.chapterExperience = std::floor(Progression::GetNextChapterExperienceRequired(vars)) - 50;
    vars.totalTimesAppOpened = 1 + dice.Below(8);
    // The time away runs from none to 1e7 seconds, about 116 days.
    vars.lastSaveTimestamp = play::startOfPlay - dice.Among({0.0, 30.0, 3600.0, 1e7});
    for (const std::string& characterID : Data::PlayableCharacterIDs()) {
        if (vars.OwnsCard(characterID)) {
            RollHero(play::Hero(save, characterID), rollWealth(dice), dice);
        }
    }
    // One save in three has its progress but no record of finished tutorials or notices.
    if (dice.OneIn(3)) {
        vars.tutorialsCompleted.clear();
        vars.notices.clear();
    }
    return save;
}

UserStructure MidGame(Dice& dice) {
    // Chapters run from 2 to 251.
    UserStructure save = RollSave(2 + dice.Below(250), MidGameWealth, dice);
    save.appVars.gems = dice.Among({3.0, 150.0, 5000.0});
    save.appVars.magicScrolls = dice.Among({0.0, 20.0, 500.0});
    return save;
}

UserStructure EndGame(Dice& dice) {
    UserStructure save =
        RollSave(dice.Among({2000.0, App::maxChapter - 1, App::maxChapter}), EndGameWealth, dice);
    AppVars& vars = save.appVars;
    vars.gems = dice.Among({1e4, 1e7, 1e25});
    vars.magicScrolls = dice.Among({1e3, 1e7, 1e25});
    vars.globalTapMultiplier = dice.Among({0.0, 1e6, 1e300});
    vars.globalIncomeMultiplier = dice.Among({0.0, 1e6, 1e300});
    vars.milestoneMultiplierMultiplier = dice.Among({0.0, 1024.0});
    return save;
}

} // namespace

play::DriverOptions RollLaunch(Start start, Dice& dice) {
    play::DriverOptions options;
    // Small windows keep the drawn frames cheap.
    options.device.launch.size =
        dice.Among<platform::PixelSize>({{320, 568}, {320, 480}, {360, 780}, {384, 512}});
    options.device.hasAdvertising = !dice.OneIn(8);
    // The driver's seed comes from the same dice, so the one seed behind them settles the launch
    // as well.
    options.seed = dice.Below(1'000'000);
    options.mode = dice.OneIn(5) ? "Debug" : "Release";
    if (start != Start::NewGame) {
        options.saveText =
            UserData::SerializeUserData(start == Start::MidGame ? MidGame(dice) : EndGame(dice));
    }
    return options;
}

} // namespace wickerlore::monkey
