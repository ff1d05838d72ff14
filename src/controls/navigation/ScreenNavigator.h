#pragma once

#include "controls/navigation/Screen.h"
#include "controls/navigation/Transition.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace controls {

class TransitionPlayer;

/// Shows one of its named screens at a time. A screen may place itself freely: transitions move a
/// container around it, never the screen.
class ScreenNavigator : public Control {
public:
    using ScreenPtr = std::shared_ptr<Screen>;
    using ScreenFactory = std::function<ScreenPtr()>;

    ScreenNavigator();
    ~ScreenNavigator() override;
    /// Also disposes the kept screens that are not showing.
    void Dispose() override;

    /// Every `ShowScreen` that changes the screen emits both; without a transition, before it returns.
    engine::Signal<> transitionStarted;
    engine::Signal<> transitionCompleted;

    /// One instance, kept while other screens show. Either form replaces a screen of that name.
    void AddScreen(const std::string& name, ScreenPtr screen);
    /// A new instance for every showing, disposed when it has left.
    void AddScreen(const std::string& name, ScreenFactory factory);
    /// Clears the screen if it is showing, and disposes a kept instance.
    void RemoveScreen(std::string_view name);
    [[nodiscard]] bool HasScreen(std::string_view name) const;
    /// The kept instance of that name, showing or not; null when there is none.
    [[nodiscard]] ScreenPtr GetScreen(std::string_view name) const;

    /// The screen now showing; null for an unknown name and while a transition is active. Naming the screen
    /// that already shows changes nothing. Off the stage, transitions take no time.
    ScreenPtr ShowScreen(std::string_view name, const std::optional<Transition>& transition = std::nullopt);
    /// Ends any transition and shows nothing.
    void ClearScreen();

    [[nodiscard]] const ScreenPtr& ActiveScreen() const { return _active.screen; }
    [[nodiscard]] const std::string& ActiveScreenName() const { return _active.name; }
    [[nodiscard]] bool IsTransitionActive() const { return _transitionActive; }

private:
    struct Entry {
        ScreenPtr kept;
        ScreenFactory factory;
    };

    struct Showing {
        std::string name;
        ScreenPtr screen;
        /// Holds the screen, and is what a transition moves.
        std::shared_ptr<engine::Sprite> frame;
        bool isKept = false;
    };

    void StartTransition(const Transition& transition);
    void CompleteTransition();
    static void Dismiss(const Showing& showing);

    std::map<std::string, Entry, std::less<>> _entries;
    Showing _active;
    Showing _leaving;
    bool _transitionActive = false;
    std::unique_ptr<TransitionPlayer> _player;
    engine::ScopedConnection _frameConnection;
};

} // namespace controls
