#pragma once

#include "model/Enums.h"
#include "model/save/UnknownKeys.h"

#include <limits>
#include <string>

namespace wickerlore {

/// A hero, or the enemy of a battle.
struct Character {
    static constexpr double notInBattle = std::numeric_limits<double>::quiet_NaN();

    /// The hero's card id, or the enemy id.
    std::string ID;
    std::string characterName;
    std::string description;
    AttackType attackType = AttackType::Strike;
    bool isEnemy = false;
    double experience = 0;
    double level = 0;
    Species species = Species::Other;
    /// Stored keys that another version of the game wrote.
    UnknownKeys unknownKeys;

    // Set by a battle and never saved.
    double attackDamage = notInBattle;
    double maxBattleEnergy = notInBattle;
    double battleEnergy = notInBattle;
};

} // namespace wickerlore
