/*
 * Turns the choice templates of a scene into rows, and carries out a press on one. A row starts as
 * an offer, which fixes its price, reward and levels, and is then dressed with captions and kept
 * by choice ID until it is erased or dropped. A press pays first and then, by the template's
 * purchase handler, gives an upgrade, switches the multi-buy or sets up a battle. Whatever changes
 * the numbers behind a kept row must erase it, or the old price stays on show.
 */
#include "screens/gameplay/Upgrades.h"

#include "core/App.h"
#include "core/Sounds.h"
#include "core/Translations.h"
#include "model/formulas/Prices.h"
#include "model/tables/Data.h"
#include "screens/gameplay/ChoiceCaptions.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Scenes.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/battle/Battle.h"
#include "ui/choices/ChoiceButtonRenderer.h"
#include "ui/choices/ChoiceList.h"
#include "ui/graphics/Effects.h"
#include "ui/graphics/Particles.h"

namespace wickerlore {
namespace {

// Overwrites what the finished row would have revealed: the name becomes three question marks, the
// description tells the level needed, and the price is removed along with its type.
void LockUntilLevel(ChoiceButtonObject& choice, double requiredLevel) {
    const std::string unknown = UFS::Out("?");
    choice.name = unknown + unknown + unknown;
    choice.textIDVars = {choice.name, UFS::Out("choice_unlocks_at_level", {requiredLevel})};
    choice.status = ChoiceStatus::Locked;
    choice.disableLockedMessage = true;
    choice.price = 0;
    choice.priceType.reset();
}

void ShowAnswer(ChoiceButtonRenderer& row, bool isAffordable) {
    const ThemeRecord& theme = App::CurrentTheme();
    Effects::ApplyEffect(&row, EffectType::ChoiceButton, EffectLocation::None,
                         {.glowColor = isAffordable ? theme.positiveGlowColor : theme.negativeGlowColor});
    if (isAffordable) {
        Particles::ApplyParticleEffect(row, ParticleType::ChoiceButton);
    }
    Sounds::PlaySound(isAffordable ? "button-success" : "button-fail");
}

} // namespace

ChoiceItems Upgrades::GetChoices(Scene scene) {
    ChoiceItems choices;
    for (std::size_t index = 0; index < ChoiceCaptions::CountChoices(_game, scene); ++index) {
        choices.emplace_back(GetChoice(scene, index));
    }
    return choices;
}

void Upgrades::RefreshAdvancedChoices() {
    // Dropped first, because the refill would otherwise get the old rows back.
    DropChoices();
    // During an action such as a battle the list is left alone. The dropped rows are worked out
    // when they are next asked for.
    if (!_game.Vars().currentAction) {
        _game.GetScenes().UpdateChoiceList();
    }
}

// The character is part of the ID, so one character's rows and levels do not answer for another's.
std::string Upgrades::ChoiceIDOf(Scene scene, std::size_t index) const {
    return ChoiceID(_game.CharacterID(), scene, index);
}

// The reference points into the map. Adding other rows leaves it valid; erasing this row or
// dropping them all ends it.
const ChoiceButtonObject& Upgrades::GetChoice(Scene scene, std::size_t index) {
    const std::string ID = ChoiceIDOf(scene, index);
    if (!_savedChoices.contains(ID)) {
        _savedChoices.emplace(ID, GenerateChoiceButtonObject(MakeOffer(scene, index)));
    }
    return _savedChoices.at(ID);
}

Upgrades::Offer Upgrades::MakeOffer(Scene scene, std::size_t index) const {
    const auto name = Prices::GetChoiceTemplate(scene, index);
    Offer offer{.scene = scene,
                .index = index,
                .structure = name ? GameData::GetChoiceStructure(*name) : ChoiceStructure{}};
    const ChoiceStructure& structure = offer.structure;
    // Without an upgrade, a price and a reward, the offer keeps its zeros, so a press costs
    // nothing. The purchase handler still comes along in the structure.
    if (!structure.upgrade || !structure.price || !structure.reward) {
        return offer;
    }
    CharacterVars& vars = _game.Vars();
    // Keeps a level that is already saved and otherwise stores the template's starting level. The
    // method is const, yet it may add an entry to the character's upgrades.
    const double level =
        vars.choiceUpgrades.try_emplace(ChoiceIDOf(scene, index), structure.upgrade->level).first->second;
    // The count follows the multi-buy setting and the level cap, so price and reward cover the
    // whole press, not one level.
    const Prices::Purchase purchase{
        .position = static_cast<double>(index),
        .level = level,
        .count = Prices::GetLevelsPerPress(vars.multiBuy, level, structure.upgrade->maxLevel),
        .characterNumber =
            static_cast<double>(Data::GetCard(_game.CharacterID()).characterNumber.value_or(1))};
    const Prices::Amount price = Prices::GetPrice(structure.price->amount, purchase);
    const Prices::Amount reward = Prices::GetReward(structure.reward->amount, purchase);
    offer.levels = purchase.count;
    offer.price = price.value;
    offer.reward = reward.value;
    // An overflow in either amount replaces the template's cap with 1.
    offer.maxLevel = price.overflowed || reward.overflowed ? 1 : structure.upgrade->maxLevel;
    return offer;
}

ChoiceButtonObject Upgrades::GenerateChoiceButtonObject(const Offer& offer) {
    const ChoiceStructure& structure = offer.structure;
    const bool isMultiBuy = structure.onPurchase == PurchaseHandler::SwitchMultiBuy;
    std::optional<ChoiceCaptions::UpgradeTerms> terms;
    if (structure.reward) {
        terms = {.rewardType = structure.reward->type, .reward = offer.reward, .levels = offer.levels};
    }
    // Multi-buy is tested before the scene, so its own caption wins wherever the row stands.
    const ChoiceCaption caption = isMultiBuy ? ChoiceCaptions::ForMultiBuy(_game)
                                  : offer.scene == Scene::Battles
                                      ? ChoiceCaptions::ForBattle(_game, offer.index)
                                      : ChoiceCaptions::ForUpgrade(_game, offer.scene, offer.index, terms);
    const std::string ID = ChoiceIDOf(offer.scene, offer.index);
    // The press gets its own copy of the offer, so it pays and grants the numbers this row was
    // built from, even if a later offer differs.
    ChoiceButtonObject choice{
        .ID = ID,
        .name = caption.name,
        .textID = UFS::passValues,
        .textIDVars = {caption.name, caption.description},
        .icon = caption.icon,
        .style = isMultiBuy ? ChoiceStyle::Slim : ChoiceStyle::Default,
        .price = offer.price,
        .priceType = structure.price ? std::optional(structure.price->type) : std::nullopt,
        .priceValueOffset = _game.Vars().currencies.mainCurrency.Offset(),
        .choiceUpgradeID = structure.upgrade ? ID : "",
        .maxLevel = offer.maxLevel,
        .onClickFunction =
            Guard([this, offer](ChoiceButtonRenderer& row) { AdvancedChoiceSelected(row, offer); })};
    // Locking comes last because it replaces fields filled in above. If 10 is required, level 9
    // locks the row and level 10 leaves it open.
    if (const double required = Prices::GetRequiredCharacterLevel(offer.scene, offer.index);
        _game.Vars().playerCharacter.level < required) {
        LockUntilLevel(choice, required);
    }
    return choice;
}

void Upgrades::AdvancedChoiceSelected(ChoiceButtonRenderer& row, const Offer& offer) {
    if (!PayFor(row, offer.price)) {
        return;
    }
    switch (offer.structure.onPurchase) {
    case PurchaseHandler::None:
        GiveUpgrade(offer);
        break;
    case PurchaseHandler::SwitchMultiBuy:
        _game.Vars().multiBuy = Prices::GetNextMultiBuy(_game.Vars().multiBuy);
        // The setting goes into the price and reward of other rows as well, so all of them are
        // dropped.
        RefreshAdvancedChoices();
        break;
    case PurchaseHandler::SetupBattleFromChoice:
        // The row's position picks the enemy from the character's battle lines and also serves as
        // the difficulty.
        _game.GetBattle().BattleSetup(
            App::SceneLines(_game.CharacterID(), ToText(Scene::Battles))[offer.index],
            static_cast<int>(offer.index));
        break;
    }
}

bool Upgrades::PayFor(ChoiceButtonRenderer& row, double price) {
    // The cheat leaves before the glow and the sound, and takes nothing. The offer keeps its
    // price, so the reward is still given.
    if (_game.cheats.purchasesAllFree) {
        return true;
    }
    // Both sides count in the currency's current units. A price equal to the whole balance is
    // affordable.
    const bool isAffordable = price <= _game.Vars().currencies.mainCurrency.Value();
    ShowAnswer(row, isAffordable);
    if (isAffordable && price != 0) {
        Stats::SetStat(_game, Stat::MainCurrency, ModType::Decrease, price);
    }
    return isAffordable;
}

void Upgrades::GiveUpgrade(const Offer& offer) {
    const auto& reward = offer.structure.reward;
    if (!reward) {
        return;
    }
    // An offer priced at 0 changes no stat, but its levels are still added below.
    if (offer.price != 0) {
        Stats::SetStat(_game, reward->type, reward->modType, offer.reward);
    }
    const std::string ID = ChoiceIDOf(offer.scene, offer.index);
    _game.Vars().choiceUpgrades[ID] += offer.levels;
    // Erased after the level has risen and before GetChoice, which would otherwise return the row
    // with the old level and price.
    _savedChoices.erase(ID);
    // A multiplier touches what other rows show, so the whole list is renewed; any other reward
    // replaces just the pressed row.
    if (reward->type == Stat::TapMultiplier || reward->type == Stat::IncomeMultiplier) {
        RefreshAdvancedChoices();
    } else {
        _game.Choices().ReplaceIndexWith(static_cast<int>(offer.index), GetChoice(offer.scene, offer.index));
    }
}

} // namespace wickerlore
