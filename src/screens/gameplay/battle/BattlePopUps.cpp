/*
 * Puts together the texts and the pop-up data for an enemy's words around a battle. RewardText
 * joins the highlighted currency to the highlighted result of LevelsText, and markup of that kind
 * can be passed to BattleCharacterPopUp as its note. Nothing is opened here: the caller gets the
 * data back and can still add to it.
 */
#include "screens/gameplay/battle/BattlePopUps.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Translations.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/battle/BattleArt.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

namespace wickerlore::BattlePopUps {

std::string LevelsText(double levels) {
    // The plural starts above 1, so exactly 1 gives "Level".
    return "+" + Maths::NumberText(levels) + (levels > 1 ? " Levels" : " Level");
}

std::string RewardText(const Game& game, const BattleRules::Reward& reward) {
    return App::Highlight(Stats::GetCurrencyString(game, reward.currency)) + " and " +
           App::Highlight(LevelsText(reward.levels));
}

PopUpData BattleCharacterPopUp(const Game& game, std::string_view enemyID, std::string_view line,
                               const std::string& note) {
    // The enemy's line may hold the placeholder [mainCurrency], which is replaced by the name of
    // this game's main currency.
    PopUpData popUp{.title = App::EnemyText(enemyID).name,
                    .message = Strings::str_replace("[mainCurrency]", game.MainCurrencyName(), line),
                    .headerImage = Assets::CreateImage(BattleArt::EnemyPortrait(enemyID))};
    if (!note.empty()) {
        popUp.additionalContent = Text::CreateTextField({.text = note,
                                                         .width = App::Metrics().popUpWidth,
                                                         .fontSizeMultiplier = 1.4,
                                                         .color = App::CurrentTheme().lightestColor,
                                                         .isHtmlText = true});
    }
    return popUp;
}

} // namespace wickerlore::BattlePopUps
