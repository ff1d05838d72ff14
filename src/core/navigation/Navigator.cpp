/*
 * Moves from one registered screen to another: a change or a reload locks input, clears what the
 * old screen left behind, shows and loads the new one, then reports the view and unlocks. Both
 * kinds of request meet in BeginTransitionToNewScreen and differ in whether the current screen may
 * be shown again. The last step, CompleteChange, runs at once or when the transition signals its
 * end.
 */
#include "core/navigation/Navigator.h"

#include "core/Debug.h"
#include "core/timing/GameJuggler.h"
#include "online/AnalyticsTracker.h"
#include "ui/graphics/Effects.h"
#include "ui/graphics/Particles.h"

namespace wickerlore {

void Navigator::AddKeptScreen(ScreenName name, LoadableScreenPtr screen) {
    AddScreen(std::string(ToText(name)), ScreenPtr(std::move(screen)));
}

void Navigator::AddFreshScreen(ScreenName name, std::function<LoadableScreenPtr()> makeScreen) {
    AddScreen(std::string(ToText(name)), ScreenFactory(std::move(makeScreen)));
}

void Navigator::ChangeCurrentScreen(ScreenName screen, ScreenChange change) {
    BeginTransitionToNewScreen(screen, Reload::Refused, std::move(change));
}

void Navigator::ReloadCurrentScreen(ScreenChange change) {
    BeginTransitionToNewScreen(_currentScreen, Reload::Allowed, std::move(change));
}

void Navigator::ReloadAs(ScreenName screen) {
    // Naming the target as current first makes this a reload, so it passes the same-screen check
    // whatever shows now.
    _currentScreen = screen;
    ReloadCurrentScreen();
}

void Navigator::BeginTransitionToNewScreen(ScreenName screenName, Reload reload, ScreenChange change) {
    const auto self = Pin();
    Navigation::LockScreen();
    if (IsTransitionActive()) {
        Debug::Trace("[Screen Navigator] ({}) You are tapping too quickly!", _id);
        return;
    }
    if (screenName == _currentScreen) {
        if (reload == Reload::Refused) {
            Debug::Trace(
                "...unable to load {} as we are already on that screen. Use ReloadCurrentScreen() if needed",
                ToText(screenName));
            // No transition will follow to release the lock, so it is released here.
            Navigation::UnlockScreen();
            return;
        }
        PrepareReload();
    }

    // Cleared before the new screen loads, or whatever Load starts would be swept away too.
    Particles::RemoveAllParticles();
    Effects::RemoveAllEffects();
    GameJuggler::RemoveAll();

    const auto screen = std::dynamic_pointer_cast<LoadableScreen>(
        ShowScreen(ToText(screenName), Navigation::GetTransition(change.transitionType)));
    if (!screen) {
        Debug::Trace(
            "Unable to return current screen. Most likely due to the transition not being complete yet. "
            "Do not call ChangeCurrentScreen() until the current screen transition is complete!");
        return;
    }
    // With Game before TreasureShop, a reload of TreasureShop has stepped back to Game, so this
    // leaves Game and TreasureShop as they were.
    _previousScreen = std::exchange(_currentScreen, screenName);
    _currentScreenSettings = change.settings;
    screen->Load(change.settings);

    // The signal is awaited only while a transition still runs; without one, nothing would call
    // CompleteChange.
    if (IsTransitionActive()) {
        transitionCompleted.ConnectOnce(
            this, [this, then = std::move(change.onComplete)] { CompleteChange(then); });
    } else {
        CompleteChange(change.onComplete);
    }
}

void Navigator::PrepareReload() {
    // Stepping back keeps `_previousScreen` on the screen that came before the reloaded one.
    if (_previousScreen != ScreenName::LoadingScreen) {
        _currentScreen = _previousScreen;
    }
    Debug::Trace("...reloading currentScreen ({})", ToText(_previousScreen));
    ClearScreen();
}

void Navigator::CompleteChange(const std::function<void()>& onComplete) {
    if (onComplete) {
        onComplete();
    }
    AnalyticsTracker::TrackScreenView(std::string(ToText(_currentScreen)));
    Navigation::UnlockScreen();
}

} // namespace wickerlore
