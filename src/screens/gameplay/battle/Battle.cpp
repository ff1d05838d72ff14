/*
 * Runs a battle from the challenge to the reward. The phase moves from Idle to Prepared when the
 * challenge appears, to Fighting when the fight starts, and to Ending once a result is in; only
 * resolving the end brings it back to Idle. A bribe or a cancel goes from Prepared straight to
 * Ending. The enemy, the matchup and the reward are fixed during preparation, and the pop-ups, the
 * list rows and the payout all read those same values. A black overlay covers the changes of
 * scene.
 */
#include "screens/gameplay/battle/Battle.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/Sounds.h"
#include "core/Translations.h"
#include "core/navigation/Navigation.h"
#include "core/timing/GameJuggler.h"
#include "engine/Engine.h"
#include "model/tables/Data.h"
#include "online/RewardedVideoOffer.h"
#include "screens/gameplay/Earning.h"
#include "screens/gameplay/FlyingCurrency.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Scenes.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/battle/BattleArt.h"
#include "screens/gameplay/battle/BattleCharacter.h"
#include "screens/gameplay/battle/BattlePopUps.h"
#include "screens/gameplay/battle/EnergyBar.h"
#include "screens/gameplay/hud/Hud.h"
#include "screens/main/CharacterSelection.h"
#include "screens/main/Main.h"
#include "screens/main/TopButtons.h"
#include "ui/choices/ChoiceList.h"
#include "ui/graphics/Animations.h"
#include "ui/graphics/Effects.h"
#include "ui/graphics/Particles.h"
#include "ui/popups/PopUpsManager.h"
#include "utils/Maths.h"

namespace wickerlore {
namespace {

constexpr double fadeSeconds = 1;
constexpr double challengeWaitPeriod = 1.5;
constexpr double bribeInGems = 2;

void FadeBlackTo(double alpha, Animations::Completion onComplete = {}) {
    engine::DisplayObject& black = App::FadeToBlackOverlay();
    // A fade still under way would pull the same alpha towards another value, so it is removed
    // before the new one starts.
    GameJuggler::RemoveTweensFromTarget(&black);
    Animations::Animate(
        black, fadeSeconds,
        {.alpha = alpha, .transition = engine::Easing::EaseIn, .onComplete = std::move(onComplete)});
}

// Fills the energy to its maximum, so nothing carries over from an earlier fight.
void Arm(Character& fighter, const BattleRules::Strength& strength) {
    fighter.attackDamage = strength.attackDamage;
    fighter.maxBattleEnergy = strength.energy;
    fighter.battleEnergy = strength.energy;
}

/// What the fight shows and the challenge does not. Sent to the graphics device while the challenge is read,
/// the first frames of the fight need not send them.
void UploadFightTextures(std::string_view heroID, std::string_view enemyID) {
    const std::array textures{Assets::GetTexture(BattleArt::battleScene),
                              Assets::GetTexture(BattleArt::EnemyPortrait(enemyID)),
                              Assets::GetTexture(BattleArt::EnemyIcon(enemyID)),
                              Assets::GetTexture(CharacterSelection::IconOf(heroID))};
    App::DisplayEngine().UploadSoon(textures);
}

void ClearEffects() {
    Particles::RemoveAllParticles();
    Effects::RemoveAllEffects();
}

} // namespace

void Battle::BattleSetup(const std::string& enemyID, int difficulty) {
    if (!_game.IsCurrent()) {
        Debug::Trace("[Battle] Cannot battle when not on Game screen!");
        return;
    }
    if (IsBusy()) {
        Debug::Trace("[Battle] A battle has already begun!");
        return;
    }
    Debug::Trace("[Battle] Beginning battle!");
    _phase = Phase::Prepared;
    // An alien may come while the player is choosing a character.
    _game.ParentScreen().GetCharacterSelection().HideCharacterSelection();
    // Has to come before the challenge, whose pop-up names the enemy and the reward set here.
    PrepareFighters(enemyID, difficulty);
    UploadFightTextures(_game.CharacterID(), enemyID);
    // The screen stays dark until the fight starts or the battle is resolved, each of which fades
    // it back.
    FadeBlackTo(1);
    Debug::Trace("[Battle] Starting a battle against: {}", _enemy.characterName);
    ShowChallenge();
}

void Battle::PrepareFighters(const std::string& enemyID, int difficulty) {
    const EnemyData& data = Data::GetEnemy(enemyID);
    _enemy = {.ID = enemyID,
              .characterName = App::EnemyText(enemyID).name,
              .attackType = data.attackType,
              .isEnemy = true,
              .species = data.species};

    CharacterVars& vars = _game.Vars();
    const double level = vars.playerCharacter.level;
    // For an alien the difficulty is ignored and the character's level alone decides the matchup.
    const auto matchup =
        IsAlien() ? BattleRules::GetAlienMatchup(level) : BattleRules::GetMatchup(level, difficulty);
    Arm(vars.playerCharacter, matchup.player);
    Arm(_enemy, matchup.enemy);
    _isTough = matchup.isTough;
    // Cleared first, so an alien battle does not inherit the reward of the one before. Otherwise
    // it is rolled now and not at the end, because the challenge already promises it.
    _reward = {};
    if (!IsAlien()) {
        const double luck = Maths::RandomNumberBetween(App::Random(), BattleRules::leastLuck, 1, 2);
        _reward = BattleRules::GetReward(vars.XAiresReached.Count(), difficulty, luck);
    }
}

void Battle::ShowChallenge() {
    const std::string note =
        IsAlien()
            ? ""
            : UFS::Out("battle_reward", {_enemy.characterName, BattlePopUps::RewardText(_game, _reward)});
    PopUpData popUp = BattlePopUps::BattleCharacterPopUp(_game, _enemy.ID,
                                                         App::EnemyText(_enemy.ID).beforeBattleLine, note);
    // An alien leaves no choice: closing its pop-up starts the fight. Other enemies offer the list
    // of choices, with a wait period of 1.5.
    if (IsAlien()) {
        popUp.onClickFunction = Guard([this] { BattleStart(); });
    } else {
        popUp.choices = PreFightChoices();
        popUp.waitPeriod = challengeWaitPeriod;
    }
    PopUpsManager::PopUp(std::move(popUp));
}

ChoiceItems Battle::PreFightChoices() {
    const auto fight = Guard([this] { BattleStart(); });
    ChoiceButtonObject bribe = SlimIconChoice("battle_bribe", "icons/tiny/multiple-gems",
                                              Guard([this] { BattleEnd(BattleStatus::Skipped); }));
    bribe.price = bribeInGems;
    bribe.priceType = Currency::Gems;
    // A player who picks the bribe without having the 2 gems gets the fight instead.
    bribe.cannotAffordFunction = fight;
    bribe.declineIsWayOut = false;

    ChoiceItems choices{SlimIconChoice("battle_fight", "icons/tiny/fight", fight)};
    // The offer to distract the enemy is listed only while a rewarded video is on hand.
    if (IsRewardedVideoOnHand()) {
        choices.emplace_back(
            SlimIconChoice("battle_distract", "icons/tiny/ad-reward", Guard([this] { Distract(); })));
    }
    choices.emplace_back(std::move(bribe));
    choices.emplace_back(WayOut(SlimIconChoice("battle_cancel", "icons/tiny/give-up",
                                               Guard([this] { BattleEnd(BattleStatus::Cancel); }))));
    return choices;
}

// When no video can be offered, the pending reward is cleared, so that it does not linger as a
// skipped battle, and the fight starts. When one is offered, nothing more happens here and the
// phase stays Prepared.
void Battle::Distract() {
    if (!OfferRewardedVideo({.type = RewardedVideoAdReward::Type::SkipBattle})) {
        App::State().rewardedVideoAdReward.reset();
        BattleStart();
    }
}

void Battle::BattleStart() {
    // The pop-up, the fight choice, the unaffordable bribe and a failed video offer can all lead
    // here. The first one through moves the phase on, and later calls do nothing.
    if (_phase != Phase::Prepared) {
        return;
    }
    _phase = Phase::Fighting;
    ClearEffects();
    _game.GetFlyingCurrency().ClearAllParticleImagesAndTapObjects();
    _enemyCharacter = Add<BattleCharacter>(_game, _enemy);
    ToggleDisplaysForBattle(false);
    // Set before the scene is switched, because the current action is what makes the scene show
    // the battle's picture and list.
    _game.Vars().currentAction = DescribeAction();
    _game.GetScenes().SwitchScene();
    // The cover lifts last, once the fighter, the displays and the scene are in place beneath it.
    FadeBlackTo(0);
    Sounds::SetPlaylist(App::MusicPlaylist(_isTough ? App::toughBattlePlaylist : App::battlePlaylist),
                        {.fadeOutPreviousTrackTime = 0, .fadeInTime = 0});
}

// Serves both the action stored on the character and the give-up row of the list, so the two share
// one wording. Giving up against an ordinary enemy names the currency, since a reward is at stake.
CurrentAction Battle::DescribeAction() const {
    ActionOption giveUp{.textID = "battle_give_up", .icon = "icons/medium/give-up"};
    if (!IsAlien()) {
        giveUp.textID = "battle_give_up_forget";
        giveUp.textIDVars = {_game.MainCurrencyName()};
    }
    return {.type = ActionType::Battle,
            .name = UFS::Out("battle_battling", {_enemy.characterName}),
            .reward = _reward.currency,
            .rewardType = "Battle Reward",
            .options = {giveUp}};
}

ChoiceItems Battle::CreateListRows() {
    _playerEnergyBar = std::make_shared<EnergyBar>(CharacterSelection::IconOf(_game.CharacterID()));
    _enemyEnergyBar = std::make_shared<EnergyBar>(BattleArt::EnemyIcon(_enemy.ID));
    // Needs both bars, which are made just above. UpdateBattleEnergyBars uses them without a test,
    // so it must not run before the rows have been created once.
    UpdateBattleEnergyBars();
    // The description holds exactly one option, so taking the front is valid. Pressing its row
    // ends the battle as a loss.
    const ActionOption giveUp = DescribeAction().options.front();
    return {_playerEnergyBar, _enemyEnergyBar,
            ChoiceButtonObject{.textID = giveUp.textID,
                               .textIDVars = {giveUp.textIDVars.begin(), giveUp.textIDVars.end()},
                               .icon = giveUp.icon,
                               .onClickFunction = Guard([this] { BattleEnd(BattleStatus::Lose); })}};
}

void Battle::UpdateBattleEnergyBars() {
    _playerEnergyBar->Show(_game.Vars().playerCharacter);
    _enemyEnergyBar->Show(_enemy);
}

// Hides or restores what surrounds the fight. The choice list is opened rather than hidden,
// because it carries the energy bars and the give-up row.
void Battle::ToggleDisplaysForBattle(bool showDisplay) {
    _game.GetHud().SetVisible(showDisplay);
    _game.GetScenes().SetVisible(showDisplay);
    TopButtons& topButtons = _game.ParentScreen().GetTopButtons();
    if (showDisplay) {
        _game.GetScenes().CloseChoiceList();
        topButtons.EnableTopButtons();
        topButtons.AddSwitchCharacterIcon();
    } else {
        _game.Choices().SetShowChoiceList(true);
        topButtons.DisableTopButtons();
        topButtons.RemoveSwitchCharacterIcon();
    }
}

void Battle::BattleEnd(BattleStatus status) {
    // Takes the first result and ignores the rest: a blow that lands after giving up finds the
    // phase at Ending and changes nothing.
    if (_phase != Phase::Prepared && _phase != Phase::Fighting) {
        return;
    }
    _phase = Phase::Ending;
    // Locked through the fade, so nothing can be pressed before ReturnFromFight turns input on
    // again.
    App::UserInteraction(Input::Locked);
    // A battle with an alien counts as lost whatever result was passed in, so the payout is not
    // reached.
    if (IsAlien()) {
        status = BattleStatus::Lose;
    }
    // A win or loss fades to black before the displays return. A skip or cancel goes on at once,
    // because the challenge has already darkened the screen.
    if (status == BattleStatus::Win || status == BattleStatus::Lose) {
        Sounds::PlayEventMusic(status == BattleStatus::Win ? "battle-won" : "battle-lost");
        FadeBlackTo(1, Guard([this, status] { ReturnFromFight(status); }));
        return;
    }
    if (status == BattleStatus::Skipped) {
        Sounds::PlayEventMusic("battle-avoided");
    }
    ReturnFromFight(status);
}

void Battle::ReturnFromFight(BattleStatus status) {
    Sounds::SetPlaylist(App::MusicPlaylist(_game.CharacterID()), {.fadeOutPreviousTrackTime = 0});
    BattleEndText(status);
    ToggleDisplaysForBattle(true);
    App::UserInteraction(Input::On);
}

void Battle::BattleEndText(BattleStatus status) {
    // Cancelling has nothing to tell, so it resolves without a pop-up.
    if (status == BattleStatus::Cancel) {
        BattleEndResolve(status);
        return;
    }
    const EnemyTexts& enemy = App::EnemyText(_enemy.ID);
    std::string note;
    if (IsAlien()) {
        note = UFS::Out("battle_upgrades_replaced", {enemy.name});
    } else if (status != BattleStatus::Lose) {
        note = UFS::Out(status == BattleStatus::Win ? "battle_won" : "battle_won_distracted",
                        {enemy.name, BattlePopUps::RewardText(_game, _reward)});
    }
    // The lines belong to the enemy: its winning line goes with the player's loss. After a loss to
    // an ordinary enemy the note stays empty.
    const std::string& line = status == BattleStatus::Lose ? enemy.winLine : enemy.loseLine;
    // The payout waits for this pop-up, so the reward is announced first and added to the currency
    // afterwards.
    PopUpsManager::PopUp(BattlePopUps::BattleCharacterPopUp(_game, _enemy.ID, line, note),
                         Guard([this, status] { BattleEndResolve(status); }));
}

void Battle::BattleEndResolve(BattleStatus status) {
    _phase = Phase::Idle;
    App::RemoveAndDispose(_enemyCharacter);
    ClearEffects();
    // Has to be cleared before SwitchScene, which would otherwise show the battle again in place
    // of the character's scene.
    _game.Vars().currentAction.reset();
    _game.GetScenes().SwitchScene();
    // A skipped battle pays in full, like a win: the currency through SetStat, which may bring
    // titles or the limit, and the levels through Earning. A loss or a cancel pays nothing.
    if (status == BattleStatus::Win || status == BattleStatus::Skipped) {
        Stats::SetStat(_game, Stat::MainCurrency, ModType::Increase, _reward.currency);
        Earning::GiveLevels(_game, _reward.levels);
    }
    FadeBlackTo(0);
}

} // namespace wickerlore
