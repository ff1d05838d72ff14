#pragma once

#include "engine/display/Sprite.h"
#include "model/Character.h"
#include "model/formulas/BattleRules.h"
#include "ui/choices/ChoiceButtonObject.h"

namespace wickerlore {

class BattleCharacter;
class EnergyBar;
class Game;
struct CurrentAction;

/// How a battle ends. `Skipped` is a win by bribe or distraction.
enum class BattleStatus { Win, Lose, Skipped, Cancel };

/// A battle from its set-up to its payout. It takes the gameplay screen over meanwhile, and is never saved.
class Battle final : public engine::Sprite {
public:
    explicit Battle(Game& game) : _game(game) {}

    /// Blacks the screen out and lets the enemy speak. An alien has no difficulty, and attacks unasked.
    void BattleSetup(const std::string& enemyID, int difficulty = 0);

    /// Both do nothing unless a battle is under way. An alien's battle is lost however it ends.
    void BattleStart();
    void BattleEnd(BattleStatus status);

    /// From the set-up until the last pop-up has closed.
    [[nodiscard]] bool IsBusy() const { return _phase != Phase::Idle; }
    [[nodiscard]] bool IsFighting() const { return _phase == Phase::Fighting; }

    /// What the choice list holds during the fight: both energy bars, and the way to give up.
    [[nodiscard]] ChoiceItems CreateListRows();
    void UpdateBattleEnergyBars();

private:
    enum class Phase { Idle, Prepared, Fighting, Ending };

    [[nodiscard]] bool IsAlien() const { return _enemy.species == Species::Alien; }
    void PrepareFighters(const std::string& enemyID, int difficulty);
    void ShowChallenge();
    [[nodiscard]] ChoiceItems PreFightChoices();
    void Distract();
    [[nodiscard]] CurrentAction DescribeAction() const;
    void ToggleDisplaysForBattle(bool showDisplay);
    void ReturnFromFight(BattleStatus status);
    void BattleEndText(BattleStatus status);
    void BattleEndResolve(BattleStatus status);

    Game& _game;
    Phase _phase = Phase::Idle;
    Character _enemy;
    BattleRules::Reward _reward;
    bool _isTough = false;
    std::shared_ptr<BattleCharacter> _enemyCharacter;
    std::shared_ptr<EnergyBar> _playerEnergyBar;
    std::shared_ptr<EnergyBar> _enemyEnergyBar;
};

} // namespace wickerlore
