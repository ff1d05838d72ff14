#pragma once

#include "model/Enums.h"

#include <span>

namespace wickerlore {

struct AppVars;

/// How a purchase is celebrated.
enum class TreasureEffect {
    SpellOfTime,
    SpellOfPower,
    SpellOfHaste,
    BigRedButton,
    ChargedBook,
    GuardianAngel,
    ExoticConcoction,
    MilestoneDoubler,
    TimeWarp,
};

constexpr auto TextsOf(TreasureEffect) {
    return std::to_array<std::string_view>({"Spell Of Time", "Spell Of Power", "Spell Of Haste",
                                            "Big Red Button", "Charged Book", "Guardian Angel",
                                            "Exotic Concoction", "Milestone Doubler", "Time Warp"});
}

/// A treasure of the shop or a spell of the book: a purchase that helps every character and survives a reset.
struct Treasure {
    /// The key of its text, and of its level in the save record.
    const char* ID = "";
    Currency priceType = Currency::Gems;
    /// The price at level 0, and what each level adds to it.
    double price = 0;
    double priceSteadyIncrease = 0;
    /// 0 for one that keeps no level and can be bought for ever.
    double maxLevel = 0;
    TreasureEffect effect = TreasureEffect::TimeWarp;
    /// What one purchase changes, its price and level aside.
    void (*apply)(AppVars& appVars) = nullptr;
};

/// Both lists are in the order in which they are shown.
namespace Treasures {

[[nodiscard]] std::span<const Treasure> ShopTreasures();
[[nodiscard]] std::span<const Treasure> Spells();

} // namespace Treasures
} // namespace wickerlore
