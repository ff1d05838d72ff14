#pragma once

#include "engine/display/Sprite.h"
#include "model/Character.h"

namespace engine {
class Image;
}

namespace wickerlore {

class Game;

/// The enemy while the fight is on. It stands in the middle of the screen, strikes at its own pace, and takes
/// a hit for every tap on the gameplay screen.
class BattleCharacter final : public engine::Sprite {
public:
    /// `enemy` must outlive this object's disposal.
    BattleCharacter(Game& game, Character& enemy);

    void Dispose() override;

private:
    void EnemyAttacks();
    void LandBlow();
    void TakeHit();
    void ShowHitEffect(AttackType attackType);

    Game& _game;
    Character& _enemy;
    std::shared_ptr<engine::Image> _portrait;
};

} // namespace wickerlore
