/*
 * Runs the exchange of blows in a battle. A repeating call starts the enemy's attacks, and a tap
 * on the game deals the player's. Either way the damage comes off first, then the sound plays and
 * both energy bars are refreshed, and last the battle ends if the struck side has no energy left.
 * The player's energy is changed through Stats, the enemy's directly in the referenced Character.
 */
#include "screens/gameplay/battle/BattleCharacter.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/InputLock.h"
#include "core/Sounds.h"
#include "core/display/ScreenSizer.h"
#include "core/timing/GameJuggler.h"
#include "engine/animation/Juggler.h"
#include "engine/display/Image.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/battle/Battle.h"
#include "screens/gameplay/battle/BattleArt.h"
#include "screens/gameplay/hud/CenterTexts.h"
#include "ui/graphics/Animations.h"
#include "ui/graphics/Effects.h"
#include "utils/Maths.h"

namespace wickerlore {
namespace {

constexpr const char* attacksID = "enemyAttacksDelayedCall";
// Longer than the half swoop of 0.5 seconds before a blow, so one blow is due before the next
// attack starts.
constexpr double secondsBetweenAttacks = 1.75;
constexpr double swoopSeconds = 1;
constexpr double swoopScale = 2;
constexpr double flashSeconds = 0.5;

} // namespace

BattleCharacter::BattleCharacter(Game& game, Character& enemy)
    : _game(game), _enemy(enemy), _portrait(Assets::CreateImage(BattleArt::EnemyPortrait(enemy.ID))) {
    _portrait->CenterPivot();
    AddChild(_portrait);
    SetTouchable(false);
    SetPosition(App::Metrics().maxWidth / 2, App::Metrics().maxHeight / 2 - game.Y());
    // The listener sits on the game and this sprite is untouchable, so a tap over the portrait
    // counts as well.
    App::OnTap(game, this, [this] { TakeHit(); });
    GameJuggler::RepeatCall(attacksID, secondsBetweenAttacks, Guard([this] { EnemyAttacks(); }));
}

void BattleCharacter::Dispose() {
    // A second disposal must not remove the attacks that a later enemy has registered under the
    // same ID.
    if (!IsDisposed()) {
        GameJuggler::RemoveContentByID(attacksID);
    }
    Sprite::Dispose();
}

void BattleCharacter::EnemyAttacks() {
    // An attack that falls due under a pop-up is dropped, not postponed; the next comes with the
    // next repeat.
    if (App::State().showingPopUp || !_game.GetBattle().IsFighting()) {
        return;
    }
    Animations::SwoopIntoScreen(*_portrait, swoopSeconds, swoopScale);
    GameJuggler::DelayCall("enemyAttackedDelayCall", swoopSeconds / 2, Guard([this] { LandBlow(); }));
}

void BattleCharacter::LandBlow() {
    Battle& battle = _game.GetBattle();
    // The fight may have ended in the half second since the swoop began.
    if (!battle.IsFighting()) {
        return;
    }
    Stats::SetStat(_game, Stat::BattleEnergy, ModType::Decrease, _enemy.attackDamage);
    Sounds::PlaySound(BattleArt::AttackSound(_enemy.attackType));
    battle.UpdateBattleEnergyBars();
    if (_game.Vars().playerCharacter.battleEnergy <= 0) {
        battle.BattleEnd(BattleStatus::Lose);
    }
}

void BattleCharacter::TakeHit() {
    Battle& battle = _game.GetBattle();
    if (!battle.IsFighting()) {
        return;
    }
    const Character& player = _game.Vars().playerCharacter;
    _game.GetCenterTexts().RemoveSplashTextFieldEffect();
    _enemy.battleEnergy -= player.attackDamage;
    ShowHitEffect(player.attackType);
    Sounds::PlaySound(BattleArt::AttackSound(player.attackType));
    battle.UpdateBattleEnergyBars();
    // Energy may be below zero here: 5 left and a hit of 8 give -3, which EnergyBar shows as 0.
    if (_enemy.battleEnergy <= 0) {
        battle.BattleEnd(BattleStatus::Win);
    } else if (!App::Juggler().ContainsTweens(_portrait.get())) {
        // A portrait in mid-swoop is not flashed, so that the two animations don't compete; the
        // hit has already counted.
        Animations::BattleDamage(*_portrait, flashSeconds);
    }
}

void BattleCharacter::ShowHitEffect(AttackType attackType) {
    const auto effect = Effects::ApplyEffect(nullptr, EffectType::FrameAnimation, EffectLocation::None,
                                             {.ID = attackType == AttackType::Gun ? "gun" : "strike"});
    if (!effect) {
        return;
    }
    const engine::Rect bounds = Bounds();
    effect->SetRotation(engine::Radians(Maths::RandomNumberBetween(App::Random(), 0, 360)));
    effect->SetX(Maths::RandomNumberBetween(App::Random(), bounds.x, bounds.Right()));
    effect->SetY(Maths::RandomNumberBetween(App::Random(), bounds.y, bounds.Bottom()));
    _game.AddChild(effect);
}

} // namespace wickerlore
