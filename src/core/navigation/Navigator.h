#pragma once

#include "controls/navigation/ScreenNavigator.h"
#include "core/navigation/LoadableScreen.h"
#include "core/navigation/Navigation.h"
#include "core/navigation/ScreenName.h"

#include <functional>

namespace wickerlore {

struct ScreenChange {
    std::optional<ScreenSettings> settings;
    TransitionType transitionType = TransitionType::None;
    /// Runs when the transition has completed, which may be at once. Wrap it in its owner's `Guard`.
    std::function<void()> onComplete;
};

/// Shows the game's screens by name. Every change locks input, makes new pop-ups wait, and clears the
/// particles, the effects and the timed items that are flagged for it.
class Navigator : public controls::ScreenNavigator {
public:
    using LoadableScreenPtr = std::shared_ptr<LoadableScreen>;

    explicit Navigator(std::string ID) : _id(std::move(ID)) {}

    /// Registers one instance that is kept while other screens show, in place of any of that name.
    void AddKeptScreen(ScreenName name, LoadableScreenPtr screen);

    /// Registers a screen that is made anew for every showing.
    void AddFreshScreen(ScreenName name, std::function<LoadableScreenPtr()> makeScreen);

    /// Refused for the screen that already shows, and while a transition runs.
    void ChangeCurrentScreen(ScreenName screen, ScreenChange change = {});

    /// Shows the current screen afresh. To keep its settings, pass `CurrentScreenSettings()`.
    void ReloadCurrentScreen(ScreenChange change = {});

    /// Shows `screen` afresh, whichever screen shows now.
    void ReloadAs(ScreenName screen);

    [[nodiscard]] ScreenName CurrentScreen() const { return _currentScreen; }
    [[nodiscard]] ScreenName PreviousScreen() const { return _previousScreen; }

    /// The settings that the current screen was loaded with. It may write back into them for its reloads.
    [[nodiscard]] std::optional<ScreenSettings>& CurrentScreenSettings() { return _currentScreenSettings; }

    /// The screen that shows, if it is a `T`.
    template <typename T>
    [[nodiscard]] T* ScreenAs() const {
        return dynamic_cast<T*>(ActiveScreen().get());
    }

private:
    enum class Reload { Refused, Allowed };

    void BeginTransitionToNewScreen(ScreenName screenName, Reload reload, ScreenChange change);
    void PrepareReload();
    void CompleteChange(const std::function<void()>& onComplete);

    std::string _id;
    ScreenName _currentScreen = ScreenName::None;
    ScreenName _previousScreen = ScreenName::None;
    std::optional<ScreenSettings> _currentScreenSettings;
};

} // namespace wickerlore
