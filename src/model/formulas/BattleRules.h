#pragma once

#include <cstddef>

/// The strengths and the prize of a battle. Difficulty runs from 0 to 4.
namespace wickerlore::BattleRules {

struct Strength {
    double attackDamage = 0;
    double energy = 0;
};

struct Matchup {
    Strength player;
    Strength enemy;
    /// Calls for the tough battle's music.
    bool isTough = false;
};

[[nodiscard]] Matchup GetMatchup(double playerLevel, int difficulty);

/// The alien's energy is out of any player's reach.
[[nodiscard]] Matchup GetAlienMatchup(double playerLevel);

struct Reward {
    /// In units of the main currency's offset; always finite.
    double currency = 0;
    double levels = 0;
};

/// `luck` runs from `leastLuck` to 1.
[[nodiscard]] Reward GetReward(std::size_t titlesReached, int difficulty, double luck);
inline constexpr double leastLuck = 0.5;

[[nodiscard]] double GetLevelsGained(int difficulty);

} // namespace wickerlore::BattleRules
