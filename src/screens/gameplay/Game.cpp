/*
 * Runs the gameplay screen: it builds the parts, ties them to one character's saved state and
 * drives the game second. The first showing creates the parts, takes up a character and starts the
 * launch sequence, while later ones clear passing effects and switch only if another character was
 * selected. The state is shared with the save record and not copied, so what the parts change
 * through Vars() is what gets saved. The parts must therefore be made before a character is
 * restored, and a character restored before the parts are rebuilt.
 */
#include "screens/gameplay/Game.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/Sounds.h"
#include "core/Translations.h"
#include "core/navigation/Navigator.h"
#include "core/timing/Clock.h"
#include "engine/input/Touch.h"
#include "model/tables/GameData.h"
#include "player/UserData.h"
#include "screens/gameplay/AlienVisitor.h"
#include "screens/gameplay/Earning.h"
#include "screens/gameplay/FlyingCurrency.h"
#include "screens/gameplay/IdleIncome.h"
#include "screens/gameplay/LaunchSequence.h"
#include "screens/gameplay/RiskEvents.h"
#include "screens/gameplay/Scenes.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/TestConsole.h"
#include "screens/gameplay/Upgrades.h"
#include "screens/gameplay/battle/Battle.h"
#include "screens/gameplay/hud/CenterTexts.h"
#include "screens/gameplay/hud/Hud.h"
#include "screens/main/CharacterSelection.h"
#include "screens/main/Main.h"
#include "screens/main/Tutorials.h"
#include "ui/widgets/ViewPort.h"

namespace wickerlore {

void Game::Load(const std::optional<ScreenSettings>& settings) {
    if (!settings) {
        Debug::Trace("Settings missing!");
        return;
    }
    // Set on every showing, not just the first, since the prison uses the same ID for its own
    // function.
    App::AppClock().AddClockFunction(gameSecondID, 1, Guard([this] { Every1Second(); }));
    // A theme change reloads the screen with the settings of its first showing.
    if (settings->alreadyLoaded || _characterVars) {
        LoadAgain();
    } else {
        LoadFirstTime();
    }
}

void Game::Dispose() {
    // Upgrades is not added as a child, so it has to be disposed by hand. It is null if the screen
    // was never loaded with settings.
    if (_upgrades) {
        _upgrades->Dispose();
    }
    MainInterface::Dispose();
}

void Game::LoadFirstTime() {
    InterfaceSetup(ListUse::Shown);
    AddParts();
    const std::string characterID = CharacterSelection::CurrentCharacterID();
    Debug::Trace("[Game] Initial character is {}", characterID);
    // Comes before the switch, whose last step claims the unclaimed idle time.
    IdleIncome::CheckIdleIncome(*this);
    SwitchCharacter(characterID);
    LaunchSequence::Run(*this);
}

void Game::LoadAgain() {
    _upgrades->RefreshAdvancedChoices();
    _flyingCurrency->ClearAllParticleImagesAndTapObjects();
    _centerTexts->ClearOldFlyingTextFields();
    _centerTexts->RemoveSplashTextFieldEffect();
    const std::string characterID = CharacterSelection::CurrentCharacterID();
    // The same character needs no rebuild, only payment of idle time credited in the meantime.
    if (characterID == CharacterID()) {
        IdleIncome::ClaimUnclaimedIdleIncome(*this);
        return;
    }
    // Must come before the switch, while the old character is still the current one: a battle that
    // is running is settled on that character's state.
    SaveGame(/*forceUpload=*/false);
    Debug::Trace("[Game] Changing character to {}", characterID);
    SwitchCharacter(characterID);
}

void Game::AddParts() {
    _flyingCurrency = std::make_shared<FlyingCurrency>(*this);
    _alienVisitor = std::make_shared<AlienVisitor>(*this);
    // Both lie between the scene and the choice list.
    AddChildAt(_flyingCurrency, 1);
    AddChildAt(_alienVisitor, 2);
    if (App::CurrentMode() != Mode::Release) {
        TestConsole::AddTestConsoleIcon(*this);
    }
    _upgrades = std::make_shared<Upgrades>(*this);
    _hud = Add<Hud>(*this);
    _scenes = Add<Scenes>(*this);
    _battle = Add<Battle>(*this);
    _centerTexts = Add<CenterTexts>(*this);

    SceneView().touched.Connect(this, [this](const engine::Touch& touch) {
        App::TouchHandler(touch, {.onEnded = [&] { Earning::ViewPortTouch(*this, touch); }});
    });
}

// The order matters. The state is restored first because everything below reads Vars(). The HUD is
// rebuilt before the scenes, as the choice list is placed under its lower edge, and old choices
// are dropped before the scenes ask for new rows. The level check follows once there is a new
// level bar to refresh.
void Game::SwitchCharacter(const std::string& characterID) {
    RestoreGameData(characterID);
    _flyingCurrency->ClearAllParticleImagesAndTapObjects();

    // The switch can happen while the prison shows, and then the prison's music stays on instead
    // of the character's.
    const bool isInPrison = ParentScreen().HostNavigator().CurrentScreen() == ScreenName::Prison;
    Sounds::SetPlaylist(App::MusicPlaylist(isInPrison ? App::prisonPlaylist : characterID),
                        {.fadeOutPreviousTrackTime = 1, .fadeInTime = 1});

    _hud->Rebuild();
    _upgrades->DropChoices();
    _scenes->Rebuild();
    Earning::CheckCharacterLevel(*this);
    // Input is given back before the claim, which may open a pop-up that waits for a choice.
    App::UserInteraction(Input::On);
    IdleIncome::ClaimUnclaimedIdleIncome(*this);
}

void Game::RestoreGameData(const std::string& characterID) {
    // The lookup inserts a null entry for a character not played before. It is filled at once
    // through the reference, because loops over the map, such as the one that credits time away,
    // use the entries without a null check.
    std::shared_ptr<CharacterVars>& saved = UserData::User().appVars.characterVars[characterID];
    if (!saved) {
        const CardTexts& card = App::CardText(characterID);
        saved = std::make_shared<CharacterVars>(NewCharacterVars(characterID, card.name, card.description));
    }
    // A state from a hand-edited save or a download may have no name, and the hero's card has one.
    if (saved->playerCharacter.characterName.empty()) {
        saved->playerCharacter.characterName = App::CardText(characterID).name;
    }
    _characterVars = saved;
    // The save on exit can store a battle, but its enemy is gone.
    _characterVars->currentAction.reset();
    // Falls back on the last scene shown, then on the tap upgrades, so a restored character has a
    // scene.
    if (!_characterVars->currentScene) {
        _characterVars->currentScene = _characterVars->previousScene.value_or(Scene::TapUpgrades);
    }
}

void Game::ThemeChanged() {
    _hud->Rebuild();
    _scenes->Rebuild();
}

void Game::SaveGame(bool forceUpload) {
    // Before the first switch there is no character, and the trace below would read through a null
    // pointer.
    if (!_characterVars) {
        return;
    }
    // Saving with an action set first ends the battle as lost, so the record holds the state after
    // the defeat. This goes for every caller, including the payment of idle income.
    if (_characterVars->currentAction) {
        _battle->BattleEnd(BattleStatus::Lose);
    }
    Debug::Trace("[Game] Saving game... Main currency: {}", _characterVars->currencies.mainCurrency.Value());
    // A battle that has ended keeps its action until its last pop-up closes, but is not stored.
    auto action = std::exchange(_characterVars->currentAction, std::nullopt);
    UserData::SaveUserData({.forceUpload = forceUpload});
    // The action is put back because scenes and the choice list test it to tell a battle from
    // normal play.
    _characterVars->currentAction = std::move(action);
}

std::string Game::MainCurrencyString(double value) const {
    return Stats::GetValueString(*this, value, Stat::MainCurrency);
}

const CharacterGameSettings& Game::GameSettings() const {
    return GameData::GetGameSettings(CharacterID());
}

const std::string& Game::MainCurrencyName() const {
    return App::MainCurrencyName(CharacterID());
}

bool Game::IsCurrent() const {
    return ParentScreen().HostNavigator().CurrentScreen() == ScreenName::Game;
}

bool Game::AdvanceTimeCheck() const {
    // All four conditions are evaluated while the array is built, so the battle must exist even
    // when another screen shows. The order only decides which reason is traced.
    const std::pair<bool, const char*> obstacles[] = {
        {!IsCurrent(), "Current Screen is not Game"},
        {_battle->IsBusy(), "Current Action or Battle Character Exists"},
        {App::State().showingPopUp, "Showing Pop Up"},
        {ParentScreen().GetTutorials().IsRunning(), "Tutorial in progress."},
    };
    for (const auto& [holds, reason] : obstacles) {
        if (holds) {
            Debug::Trace("Do not advance time: {}", reason);
            return false;
        }
    }
    return true;
}

// A blocked second is skipped entirely and not made up for later. The check is made once at the
// start, so if the chapter point opens a pop-up, the same second still pays income, rolls for tap
// objects and counts down the risk.
void Game::Every1Second() {
    if (!AdvanceTimeCheck()) {
        return;
    }
    Earning::GiveChapterExperience(*this);
    Earning::GiveIncome(*this);
    _flyingCurrency->CreateTapObjects();
    RiskEvents::UpdateRisk(*this);
}

} // namespace wickerlore
