#pragma once

#include "model/Enums.h"

#include <string>

/// The names of a battle's pictures and sounds.
namespace wickerlore::BattleArt {

/// The scene behind every fight.
inline constexpr const char* battleScene = "scenes/other/battle";

/// A hero's enemies are loaded with that hero; the aliens always are.
[[nodiscard]] std::string EnemyPortrait(std::string_view enemyID);
[[nodiscard]] std::string EnemyIcon(std::string_view enemyID);

/// One of the sounds of that attack, by chance.
[[nodiscard]] std::string AttackSound(AttackType attackType);

} // namespace wickerlore::BattleArt
