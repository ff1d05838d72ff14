/*
 * Puts together the words and icons for the rows of a character's scenes. Names come from the
 * character's lines for the scene, and a row's index links the two. Scenes other than battles
 * begin with a multi-buy row, so their upgrades count from 1, while battles count from 0;
 * `CountChoices` and `ForUpgrade` must agree on this.
 */
#include "screens/gameplay/ChoiceCaptions.h"

#include "core/Translations.h"
#include "core/UFS.h"
#include "model/formulas/BattleRules.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/battle/BattleArt.h"
#include "screens/gameplay/battle/BattlePopUps.h"
#include "utils/WordNumbers.h"

#include <fmt/core.h>

namespace wickerlore::ChoiceCaptions {
namespace {

std::span<const std::string> LinesOf(const Game& game, Scene scene) {
    return App::SceneLines(game.CharacterID(), ToText(scene));
}

std::string BuyCount(double count) {
    return "Buy x" + WordNumbers::getWordNumbers(count);
}

std::string DescribeReward(const Game& game, const UpgradeTerms& terms) {
    if (terms.rewardType == Stat::Risk) {
        // Always a step of 1%; `terms.reward` is not used for risk.
        return UFS::Out("choices_reduce_risk", {"1%"});
    }
    // Tap and income are amounts of the main currency, so they are written with its offset. Other
    // stats get 0.
    const bool isAmount = terms.rewardType == Stat::Tap || terms.rewardType == Stat::Income;
    return "+" + Stats::GetValueString(
                     game, terms.reward, terms.rewardType,
                     {.applyMultiplier = true,
                      .valueOffset = isAmount ? game.Vars().currencies.mainCurrency.Offset() : 0});
}

} // namespace

std::size_t CountChoices(const Game& game, Scene scene) {
    // Seven lines give eight rows in an upgrade scene, but seven in the battle scene.
    return LinesOf(game, scene).size() + (scene == Scene::Battles ? 0 : 1);
}

ChoiceCaption ForMultiBuy(const Game& game) {
    return {.name = BuyCount(game.Vars().multiBuy)};
}

ChoiceCaption ForBattle(const Game& game, std::size_t index) {
    // By position in the battle list: index 0 is "very easy" and 4 "very hard". The check below
    // keeps a longer list from reading past the end.
    constexpr std::array difficulties{"very easy", "easy", "average", "hard", "very hard"};
    const std::string& enemyID = LinesOf(game, Scene::Battles)[index];
    const std::string prize = game.MainCurrencyName() + ", " +
                              BattlePopUps::LevelsText(BattleRules::GetLevelsGained(static_cast<int>(index)));
    return {.name = App::EnemyText(enemyID).name,
            .description = UFS::Out(
                "battle_character_description",
                {fmt::format("({})", index < difficulties.size() ? difficulties.at(index) : ""), prize}),
            .icon = BattleArt::EnemyIcon(enemyID)};
}

ChoiceCaption ForUpgrade(const Game& game, Scene scene, std::size_t index,
                         const std::optional<UpgradeTerms>& terms) {
    // Picked by the numeric value of `scene`, so the order must follow the enum; `at` throws for a
    // value above 2.
    constexpr std::array folders{"tap", "income", "other"};
    ChoiceCaption caption{.name = "This is a new choiceType -add its setting here!",
                          .icon = fmt::format("character-{}/icons/{}/{:02}", game.CharacterID(),
                                              folders.at(static_cast<std::size_t>(scene)), index)};
    if (terms) {
        // Skips the multi-buy row: index 3 takes the third line, at position 2, while its icon
        // file is numbered 03. Index 0 must not come here with terms.
        caption.name = LinesOf(game, scene)[index - 1];
        caption.description = DescribeReward(game, *terms);
        // Tells the player when a press buys less than the chosen multi-buy, such as 4 levels out
        // of 10. Zero levels add nothing.
        if (terms->levels != 0 && terms->levels < game.Vars().multiBuy) {
            caption.description += " (" + BuyCount(terms->levels) + ")";
        }
    }
    return caption;
}

} // namespace wickerlore::ChoiceCaptions
