/*
 * Works out how strong both sides of a battle are and what a win pays. Both matchups start from a
 * power that grows with the player's level, so the balance between the sides depends mainly on the
 * difficulty. The alien battle ignores difficulty and gives the enemy energy at the number limit.
 */
#include "model/formulas/BattleRules.h"

#include "model/Settings.h"
#include "utils/Maths.h"

#include <algorithm>
#include <cmath>

namespace wickerlore::BattleRules {
namespace {

constexpr double startingAttackDamage = 1;
constexpr double startingMaxBattleEnergy = 100;
constexpr double enemyGrowthPerDifficulty = 0.15;
constexpr double energyFactorPerDifficulty = 1.2;
constexpr int firstToughDifficulty = 3;
constexpr double easiestRewardShare = 0.02;
constexpr double alienHitsPerPlayerHit = 50;

double Power(double playerLevel) {
    return std::min(100 * playerLevel, App::absoluteMaxNumber);
}

double EnemyAttack(double baseAttack, double power) {
    // At level 0 the power is 0, and the floor still lets the enemy do 1 damage.
    return std::max(baseAttack * power, 1.0);
}

} // namespace

// Level 1 at difficulty 2 has power 100 and growth 1.3. The player gets attack 100 and energy
// 10000 * 1.44 = 14400, the enemy attack 1300 and energy 11700 * 1.44 = 16848.
Matchup GetMatchup(double playerLevel, int difficulty) {
    const double power = Power(playerLevel);
    const double growth = 1 + enemyGrowthPerDifficulty * difficulty;
    Matchup matchup{
        .player = {.attackDamage = startingAttackDamage * power, .energy = startingMaxBattleEnergy * power},
        .enemy = {.attackDamage = EnemyAttack(startingMaxBattleEnergy * 0.1 * growth, power),
                  .energy = startingMaxBattleEnergy * 0.9 * growth * power},
        .isTough = difficulty >= firstToughDifficulty};
    // Both energies grow by the same factor, which lengthens the fight without changing their
    // ratio.
    for (int step = 0; step < difficulty; ++step) {
        matchup.enemy.energy *= energyFactorPerDifficulty;
        matchup.player.energy *= energyFactorPerDifficulty;
    }
    return matchup;
}

Matchup GetAlienMatchup(double playerLevel) {
    const double power = Power(playerLevel);
    const double attack = EnemyAttack(startingMaxBattleEnergy * 0.3, power);
    return {.player = {.attackDamage = Maths::Round(attack / alienHitsPerPlayerHit),
                       .energy = startingMaxBattleEnergy * power},
            .enemy = {.attackDamage = attack, .energy = App::absoluteMaxNumber},
            .isTough = true};
}

Reward GetReward(std::size_t titlesReached, int difficulty, double luck) {
    // The cap comes before the other factors, which stay below 1 at difficulties 0 to 4, so the
    // product stays finite. One title, difficulty 2 and luck 0.5 give 1e9 * 0.5 * 0.08 = 4e7.
    const double nextTitle =
        std::min(std::pow(10.0, 6 + 3 * static_cast<double>(titlesReached)), App::absoluteMaxNumber);
    return {.currency = nextTitle * luck * std::ldexp(easiestRewardShare, difficulty),
            .levels = GetLevelsGained(difficulty)};
}

double GetLevelsGained(int difficulty) {
    return difficulty + 1;
}

} // namespace wickerlore::BattleRules
