#pragma once

#include "core/navigation/ScreenName.h"
#include "model/Enums.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class DisplayObject;
class Sprite;
} // namespace engine

namespace wickerlore {

class LoadableScreen;
class Navigator;
struct CharacterVars;

/// What the rest of the game may ask of a screen that the main screen hosts. A screen overrides what it has.
class HostedScreen {
public:
    virtual ~HostedScreen() = default;

    /// The screen as a container. It lies `MainScreen::NavigatorY()` below the top of the screen.
    [[nodiscard]] virtual engine::Sprite& Container() = 0;

    /// Null on a screen that shows no choice list.
    [[nodiscard]] virtual engine::DisplayObject* ShownChoiceList() = 0;

    /// Fills the choice list again, at the current prices and levels.
    virtual void UpdateListChoices() {}

    /// Shows the current count of gems or magic scrolls.
    virtual void UpdateCountTextField() {}

    /// The player has just been sent to prison, and the officer has something to say.
    virtual void PrisonPopUp() {}

    /// The card collection's centred card, and how to centre another.
    [[nodiscard]] virtual std::string CurrentCardInViewPortID() const { return {}; }
    virtual void ScrollToCardID(const std::string& /*cardID*/) {}
};

/// What the rest of the game may ask of the gameplay screen.
class GameplayScreen {
public:
    virtual ~GameplayScreen() = default;

    /// The played character's state; null until the first character has loaded.
    [[nodiscard]] virtual CharacterVars* CurrentCharacterVars() = 0;

    /// Ends a running battle as lost, then saves.
    virtual void SaveGame(bool forceUpload) = 0;

    /// A price in the main currency as a choice shows it: in words, with the currency's name.
    [[nodiscard]] virtual std::string MainCurrencyString(double value) const = 0;
};

/// What the rest of the game may ask of the main screen.
class MainScreen {
public:
    virtual ~MainScreen() = default;

    /// The screen as a container, which fills the stage layer from its origin.
    [[nodiscard]] virtual engine::Sprite& Container() = 0;

    /// The navigator of the hosted screens, and the y at which they begin.
    [[nodiscard]] virtual Navigator& HostNavigator() = 0;
    [[nodiscard]] virtual double NavigatorY() const = 0;

    /// The one gameplay screen, whether it shows or not; null until the main screen has loaded.
    [[nodiscard]] virtual GameplayScreen* Gameplay() = 0;

    virtual void ThemeChanged(const std::string& themeID) = 0;

    /// Pays the pending reward of a video, or takes back its promise.
    virtual void GiveRewardVideoAd() = 0;
    virtual void GiveAntiRewardVideoAd() = 0;
};

/// The root navigator's loading screen.
class ProgressScreen {
public:
    virtual ~ProgressScreen() = default;

    /// A report lower than an earlier one leaves the bar where it is.
    virtual void UpdateProgressBar(double percent) = 0;
};

/// Screens are replaced, so none of these results may be kept across a call that can change screens.
namespace App {

/// Says how a main screen is made, and makes the first. What it makes must also be a `MainScreen`.
void SetMainScreenFactory(std::function<std::shared_ptr<LoadableScreen>()> makeMain);

/// There is one from start-up on, although it shows nothing until it has loaded.
[[nodiscard]] MainScreen& CurrentMain();

/// `None` and null until the main screen has shown one.
[[nodiscard]] ScreenName CurrentHostedScreenName();
[[nodiscard]] HostedScreen* CurrentHostedScreen();

/// The played character's state, also while a side screen shows; null until the first character has loaded.
[[nodiscard]] CharacterVars* CurrentCharacterVars();

/// Replaces the main screen by a new one, which builds itself from the save record.
void ReloadMain();

} // namespace App
} // namespace wickerlore
