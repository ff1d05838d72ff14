#pragma once

#include "utils/EnumText.h"

namespace wickerlore {

/// What a price is paid in, or a grant made in.
enum class Currency { MainCurrency, Gems, MagicScrolls };

constexpr auto TextsOf(Currency) {
    return std::to_array<std::string_view>({"Main Currency", "Gems", "Magic Scrolls"});
}

/// A number of the played character.
enum class Stat { MainCurrency, Tap, Income, Risk, TapMultiplier, IncomeMultiplier, BattleEnergy };

constexpr auto TextsOf(Stat) {
    return std::to_array<std::string_view>(
        {"Main Currency", "Tap", "Income", "Risk", "Tap Multiplier", "Income Multiplier", "Battle Energy"});
}

/// How a stat or an upgrade level is changed.
enum class ModType { Set, Increase, Decrease, Multiply, Divide };

constexpr auto TextsOf(ModType) {
    return std::to_array<std::string_view>({"Set", "Increase", "Decrease", "Multiply", "Divide"});
}

/// A character's scenes, in the order in which the player leafs through them.
enum class Scene { TapUpgrades, IncomeUpgrades, OtherUpgrades, Battles };

constexpr auto TextsOf(Scene) {
    return std::to_array<std::string_view>({"Tap Upgrades", "Income Upgrades", "Other Upgrades", "Battles"});
}

enum class CardType { Character, Theme, Item };

constexpr auto TextsOf(CardType) {
    return std::to_array<std::string_view>({"Character", "Theme", "Item"});
}

enum class Expansion { BaseSet, ZadizivozUzerizarava };

constexpr auto TextsOf(Expansion) {
    return std::to_array<std::string_view>({"Base Set", "Zadizivoz Uzerizarava"});
}

enum class AttackType { Strike, BigStrike, Gun };

constexpr auto TextsOf(AttackType) {
    return std::to_array<std::string_view>({"Strike", "Big Strike", "Gun"});
}

enum class Species { Other, Alien };

constexpr auto TextsOf(Species) {
    return std::to_array<std::string_view>({"Other", "Alien"});
}

/// What can take over the scene until it ends.
enum class ActionType { Battle };

constexpr auto TextsOf(ActionType) {
    return std::to_array<std::string_view>({"Battle"});
}

} // namespace wickerlore
