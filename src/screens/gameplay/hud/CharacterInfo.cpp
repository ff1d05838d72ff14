/*
 * Gathers the played character's figures into table rows and opens them in a pop-up with a single
 * way out. The character's own values come from the game, and the global multipliers from the
 * user's app-wide variables, so nothing is stored here and the table shows the state at the moment
 * of opening.
 */
#include "screens/gameplay/hud/CharacterInfo.h"

#include "core/UFS.h"
#include "model/formulas/Progression.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Stats.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/widgets/Table.h"
#include "utils/WordNumbers.h"

namespace wickerlore::CharacterInfo {
namespace {

using WordNumbers::getWordNumbers;

std::string MultiplierLabel(std::string_view textID) {
    return UFS::Out(textID) + " " + UFS::Out("multiplier");
}

std::string OwnAndGlobal(double own, double global) {
    // The milestone multiplier counts as part of the global share. An own value of 3, a global one
    // of 2 and a milestone of 1 read as 3 (+3 Global).
    const double shared = global + Progression::GetMilestoneMultiplier(UserData::User().appVars);
    return getWordNumbers(own) + " (+" + getWordNumbers(shared) + " Global)";
}

} // namespace

void ShowCharacterPopUp(const Game& game) {
    const AppVars& appVars = UserData::User().appVars;
    const CharacterVars& vars = game.Vars();
    // Tap and income have a personal and a global part, so they show both. The level and chapter
    // multipliers exist here just as global values and are shown without the milestone share.
    const std::vector<TableRow> rows{
        {UFS::Out("risk"), Stats::GetRiskString(game)},
        {MultiplierLabel("tap"), OwnAndGlobal(vars.multipliers.tap, appVars.globalTapMultiplier)},
        {MultiplierLabel("income"), OwnAndGlobal(vars.multipliers.income, appVars.globalIncomeMultiplier)},
        {MultiplierLabel("character_level"), getWordNumbers(appVars.globalCharacterLevelMultiplier)},
        {MultiplierLabel("chapter_progression"), getWordNumbers(appVars.globalChapterMultiplier)},
    };
    PopUpsManager::PopUp({.analyticsScreenViewName = "Main - Character Info",
                          .title = vars.playerCharacter.characterName,
                          .additionalContent = std::make_shared<Table>(rows),
                          .choices = {WayOut(SlimChoice("back"))}});
}

} // namespace wickerlore::CharacterInfo
