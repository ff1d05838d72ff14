/*
 * Turns a template name into the price, reward and level limit of a choice, and finds a playable
 * character's settings by id. Small builder functions hold the numbers that related choices or
 * characters share, so the two public functions pass in just what differs. Choices are built anew
 * for each call, while the characters are built once and handed out by reference.
 */
#include "model/tables/GameData.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace wickerlore::GameData {
namespace {

using Price = ChoiceStructure::Price;
using Reward = ChoiceStructure::Reward;
using Upgrade = ChoiceStructure::Upgrade;

/// An upgrade without a top level, of which each one further down the list is dearer and stronger.
ChoiceStructure Ladder(Stat stat, double basePrice) {
    // The reward grows by 22 per position and the price by 20, so later entries give more for the
    // money. With a base price of 4, position 3 costs 4 * 20 * 20 = 1600 and yields 22 * 22 = 484,
    // before the character number counts. The default Upgrade has maxLevel 0, which means no
    // limit.
    return {
        .price = Price{.amount = {.base = basePrice, .positionMultiplier = 20, .useCharacterNumber = true}},
        .reward =
            Reward{.type = stat, .amount = {.base = 1, .positionMultiplier = 22, .useCharacterNumber = true}},
        .upgrade = Upgrade{},
    };
}

ChoiceStructure Multiplier(Stat stat, double basePrice) {
    // Position and character number are left at their neutral defaults, so the price and the gain
    // of 10 are the same wherever the choice stands.
    return {
        .price = Price{.amount = {.base = basePrice}},
        .reward = Reward{.type = stat, .amount = {.base = 10}},
        .upgrade = Upgrade{.maxLevel = 10000},
    };
}

ChoiceStructure RiskReduction() {
    // Decrease has to be named, because a Reward raises its stat by default.
    return {
        .price = Price{.amount = {.base = 10000}},
        .reward = Reward{.type = Stat::Risk, .modType = ModType::Decrease, .amount = {.base = 1}},
        .upgrade = Upgrade{.maxLevel = 50},
    };
}

CharacterGameSettings Hero(const char* characterID, const char* mainCurrency,
                           CurrencyParticleSetting particles, Rgb tapObjectTint,
                           AttackType attackType = AttackType::Strike) {
    // Tap objects take their number of pictures from the particles, so both draw on equally many.
    // The tint goes to the tap objects alone.
    return {
        .characterID = characterID,
        .mainCurrency = mainCurrency,
        .currencyParticles = particles,
        .tapObjects = {{.variations = particles.variations, .tintColor = tapObjectTint}},
        .attackType = attackType,
    };
}

} // namespace

ChoiceStructure GetChoiceStructure(ChoiceTemplate name) {
    switch (name) {
    case ChoiceTemplate::UpgradeTap:
        return Ladder(Stat::Tap, 4);
    case ChoiceTemplate::UpgradeIncome:
        return Ladder(Stat::Income, 8);
    case ChoiceTemplate::UpgradeTapMultiplier:
        return Multiplier(Stat::TapMultiplier, 100000);
    case ChoiceTemplate::UpgradeIncomeMultiplier:
        return Multiplier(Stat::IncomeMultiplier, 200000);
    case ChoiceTemplate::ReduceRisk:
        return RiskReduction();
    case ChoiceTemplate::MultiBuy:
        return {.onPurchase = PurchaseHandler::SwitchMultiBuy};
    case ChoiceTemplate::Battle:
        return {.onPurchase = PurchaseHandler::SetupBattleFromChoice};
    }
    // Reached just for a value outside the enum. Without a default label the compiler can warn
    // when a new template has no case.
    return {};
}

const CharacterGameSettings& GetGameSettings(std::string_view characterID) {
    // Static, because the caller receives a reference into this array.
    static const std::array heroes{
        Hero("NHd69eSI", "Money", {.variations = 3, .randomRotationAmount = 30}, 0xFF0000),
        Hero("0G3syAhzn", "Souls", {.variations = 8}, 0x00D100),
        Hero("nRF2fb8dd", "Likes", {.variations = 5}, 0x0000FF),
        Hero("ALow3pPsk", "CopCoins", {.variations = 0}, 0xFF0000, AttackType::Gun),
        Hero("VUouFT2aJ", "Cheese", {.variations = 1, .randomRotationAmount = 30}, 0x0090FF),
        Hero("3mYf1iAm3", "Apples", {.variations = 1, .randomRotationAmount = 30}, 0x00FF00),
        Hero("QaRVoUxjy", "Charm", {.variations = 1, .randomRotationAmount = 30}, 0xCC00FF),
        Hero("miBukggsB", "Game Sales", {.variations = 1, .randomRotationAmount = 30}, 0x24FF00),
    };
    const auto found = std::ranges::find(heroes, characterID, &CharacterGameSettings::characterID);
    // An unknown id must stop here, since dereferencing the end iterator is undefined.
    if (found == heroes.end()) {
        throw std::out_of_range("Not a playable character: " + std::string(characterID));
    }
    return *found;
}

} // namespace wickerlore::GameData
