/*
 * Checks that the game can still be played from whatever state it was left in.
 * FindWayBackToEarning calms the world and then steps a SensiblePlayer, which acts if input is
 * free and waits a quarter of a second, until four goals have been met. The goals are flags that
 * once set stay set, so they need not hold at the same moment. Each step ends with CheckState, and
 * a lasting input lock or too many steps throws a Finding.
 */
#include "endurance/monkey/WayBack.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigation.h"
#include "core/navigation/Screens.h"
#include "endurance/monkey/Finding.h"
#include "endurance/monkey/Invariants.h"
#include "engine/display/DisplayObject.h"
#include "player/UserData.h"
#include "screens/main/CharacterSelection.h"

#include <algorithm>

namespace wickerlore::monkey {
namespace {

using play::Item;

/// Enough to accept every card of the game as a gift.
constexpr int mostSteps = 2000;
constexpr double stepSeconds = 0.25;
/// Beyond the longest effect, and short of the time at which a forgotten lock gives way by itself.
constexpr double longestLockSeconds = App::userInteractionDisabledTimeoutInSeconds / 2;
constexpr double longestSentenceToWatch = 60;

class SensiblePlayer {
public:
    SensiblePlayer(World& world, Dice& dice) : _world(world), _game(world.Game()), _dice(dice) {}

    [[nodiscard]] bool IsBack() const { return Obstacle() == nullptr; }

    [[nodiscard]] const char* Obstacle() const {
        // The first goal not yet met gives the text, which ends up in the Finding.
        if (!_tapHasPaid) {
            return "no tap pays";
        }
        if (!_secondHasRun) {
            return "the game second stands still";
        }
        if (!_screenWasClear) {
            return "the screen stays black";
        }
        return _sideScreenOpened ? nullptr : "no side screen opens";
    }

    void Step() {
        // Adds up only steps in a row that find input locked; one free step starts the count
        // again.
        _lockedSeconds = App::IsInputLocked() ? _lockedSeconds + stepSeconds : 0;
        if (_lockedSeconds > longestLockSeconds) {
            throw Finding("Input stays locked.");
        }
        // A showing video also holds the player back, but does not count as a lock. Only the limit
        // on steps ends a video that never closes.
        if (!App::IsInputLocked() && !App::State().rewardedVideoAdShowing) {
            Act();
        }
        Wait();
    }

private:
    void Act() {
        const ScreenName screen = App::CurrentHostedScreenName();
        // An open pop-up comes first, whatever screen is behind it. On ScreenName::None nothing is
        // tapped and the step just waits.
        if (App::State().showingPopUp) {
            AnswerPopUp();
        } else if (screen == ScreenName::Prison) {
            SitOutSentence();
        } else if (screen == ScreenName::Game) {
            Play();
        } else if (screen != ScreenName::None) {
            // Counts only after Play has tapped the menu, so a game that was already on a side
            // screen does not meet the goal by that.
            _sideScreenOpened = _sideScreenOpened || _hasAskedForSideScreen;
            TapShown(CharacterSelection::IconOf(CharacterSelection::CurrentCharacterID()));
        }
    }

    /// The last choice is nearly always the way out; the others break a circle of "back" buttons.
    void AnswerPopUp() {
        std::vector<Item> texts = _game.Look().items;
        std::erase_if(texts, [](const Item& item) { return !item.inPopUp || item.kind != Item::Kind::Text; });
        // With no text to aim at, taps close to the top left corner.
        if (texts.empty()) {
            _game.Tap({1, 1});
            return;
        }
        // y grows downwards, so the greatest y is the lowest text.
        const Item& lowest =
            *std::ranges::max_element(texts, {}, [](const Item& item) { return item.shown.y; });
        _game.Tap((_dice.OneIn(4) ? _dice.From(texts) : lowest).shown.Center());
    }

    void SitOutSentence() {
        // Copied before the game quits, as it is needed once that run is over. Sentences of up to
        // 60 seconds are waited out, which takes some 240 of the 2000 steps.
        const double sentence = UserData::User().appVars.prisonTime;
        if (sentence > longestSentenceToWatch) {
            _game.Quit();
            _world.ShiftDate(sentence);
            _game.Restart();
        }
    }

    void Play() {
        _screenWasClear = _screenWasClear || App::FadeToBlackOverlay().Alpha() == 0;
        // The menu waits until the other goals seen in play are met. Then about half of the steps
        // try it, and the others go on tapping the scene.
        if (_tapHasPaid && _secondHasRun && _screenWasClear && _dice.OneIn(2)) {
            _hasAskedForSideScreen = true;
            TapShown("icons/medium/menu");
        } else if (!_tapHasPaid && _dice.OneIn(2)) {
            // An open list covers the scene, as it would for anyone.
            TapShown("Close");
        } else {
            TapScene();
        }
    }

    /// No frame passes during the tap, so whatever is gained comes from it.
    void TapScene() {
        const engine::Point at{_dice.Between(0, App::Metrics().maxWidth),
                               App::Metrics().maxHeight * _dice.Between(0.5, 0.85)};
        const auto gains = [] {
            const CharacterVars& hero = *App::CurrentCharacterVars();
            // Pairs compare the currency first and the experience only if the currency is equal.
            // At a balance of 1e20, adding 5 changes nothing, so experience going from 10 to 11
            // decides.
            return std::pair(hero.currencies.mainCurrency.Value(), hero.playerCharacter.experience);
        };
        const engine::Point edge{1, at.y};
        const engine::Point target = _dice.OneIn(2) ? edge : at;
        const auto before = gains();
        _game.Touch(platform::TouchPhase::Began, target);
        _game.Touch(platform::TouchPhase::Ended, target);
        // Next to a vast balance, a tap's money is lost in the rounding; its experience is not.
        _tapHasPaid = _tapHasPaid || (App::CurrentCharacterVars() != nullptr && gains() > before);
    }

    void TapShown(std::string_view label) {
        const std::vector<Item> items = _game.Look().items;
        // The label must match exactly. If nothing shown bears it, the step passes without a tap.
        if (const auto button = std::ranges::find(items, label, &Item::label); button != items.end()) {
            _game.Tap(button->shown.Center());
        }
    }

    void Wait() {
        const auto countdown = [] {
            const CharacterVars* hero = App::CurrentCharacterVars();
            return hero != nullptr ? std::optional(hero->riskEventSecondsRemaining) : std::nullopt;
        };
        const auto before = countdown();
        _game.Wait(stepSeconds);
        // Needs a hero both before and after the wait. Any change of the countdown counts, so one
        // that starts over is as good as one that falls.
        _secondHasRun = _secondHasRun || (before && countdown() && countdown() != before);
    }

    World& _world;
    play::Driver& _game;
    Dice& _dice;
    double _lockedSeconds = 0;
    bool _tapHasPaid = false;
    bool _secondHasRun = false;
    bool _screenWasClear = false;
    bool _hasAskedForSideScreen = false;
    bool _sideScreenOpened = false;
};

} // namespace

void FindWayBackToEarning(World& world, Dice& dice) {
    world.Calm();
    SensiblePlayer player(world, dice);
    for (int step = 0; !player.IsBack(); ++step) {
        // Tested before the step, so exactly 2000 are allowed, and success on the last of them
        // still ends the loop normally.
        if (step == mostSteps) {
            throw Finding(std::string("There is no way back to earning: ") + player.Obstacle() + ".");
        }
        player.Step();
        CheckState();
    }
}

} // namespace wickerlore::monkey
