/*
 * Shows one of several named screens at a time, each in a frame of its own. `ShowScreen` moves
 * `_active` to `_leaving` and fills it anew; `CompleteTransition` dismisses what is leaving, at
 * once or when the player has finished. `_transitionActive` spans that time and keeps a second
 * screen from being shown meanwhile.
 */
#include "controls/navigation/ScreenNavigator.h"

#include "controls/navigation/TransitionPlayer.h"
#include "engine/display/Stage.h"

namespace controls {

ScreenNavigator::ScreenNavigator() = default;
ScreenNavigator::~ScreenNavigator() = default;

void ScreenNavigator::Dispose() {
    // Comes first, because removing the active screen can complete a transition, and listeners
    // should not hear of it during disposal.
    transitionCompleted.DisconnectAll();
    while (!_entries.empty()) {
        RemoveScreen(std::string(_entries.begin()->first));
    }
    Control::Dispose();
}

void ScreenNavigator::AddScreen(const std::string& name, ScreenPtr screen) {
    // Adding the same screen again must not dispose it.
    if (GetScreen(name) != screen) {
        RemoveScreen(name);
    }
    _entries[name] = {.kept = std::move(screen)};
}

void ScreenNavigator::AddScreen(const std::string& name, ScreenFactory factory) {
    RemoveScreen(name);
    _entries[name] = {.factory = std::move(factory)};
}

void ScreenNavigator::RemoveScreen(std::string_view name) {
    const auto found = _entries.find(name);
    if (found == _entries.end()) {
        return;
    }
    // The entry leaves the map before any signal goes out, so listeners no longer find the name.
    // The screen is cleared before it is disposed, so it is out of its frame by then.
    const auto entry = _entries.extract(found);
    if (_active.name == entry.key()) {
        ClearScreen();
    }
    if (entry.mapped().kept) {
        entry.mapped().kept->Dispose();
    }
}

bool ScreenNavigator::HasScreen(std::string_view name) const {
    return _entries.contains(name);
}

// Null also for a screen that a factory makes, since no instance is kept.
ScreenNavigator::ScreenPtr ScreenNavigator::GetScreen(std::string_view name) const {
    const auto found = _entries.find(name);
    return found != _entries.end() ? found->second.kept : nullptr;
}

// Returns null during a transition, for an unknown name, or if there is no screen to show. Asking
// for the active screen returns it without any signal.
ScreenNavigator::ScreenPtr ScreenNavigator::ShowScreen(std::string_view name,
                                                       const std::optional<Transition>& transition) {
    const auto found = _entries.find(name);
    if (_transitionActive || found == _entries.end()) {
        return nullptr;
    }
    if (_active.screen && _active.name == name) {
        return _active.screen;
    }
    const Entry& entry = found->second;
    ScreenPtr screen = entry.factory ? entry.factory() : entry.kept;
    if (!screen) {
        return nullptr;
    }
    if (Across().length && Down().length) {
        screen->SuggestSize({*Across().length, *Down().length});
    }

    const auto pinned = Pin();
    // Set before `transitionStarted`, so a listener that calls `ShowScreen` gets null.
    _transitionActive = true;
    _leaving = std::exchange(
        _active, {.name = found->first, .screen = screen, .frame = Add<Sprite>(), .isKept = !entry.factory});
    _active.frame->AddChild(screen);
    const bool animates = transition && GetStage();
    if (animates) {
        StartTransition(*transition);
    }
    transitionStarted.Emit();
    if (!animates) {
        // Does nothing if a listener has already ended the transition through `ClearScreen`.
        CompleteTransition();
    }
    return screen;
}

void ScreenNavigator::ClearScreen() {
    const auto pinned = Pin();
    Dismiss(std::exchange(_active, {}));
    CompleteTransition();
}

void ScreenNavigator::StartTransition(const Transition& transition) {
    const engine::Rect bounds = LocalBounds();
    _player = std::make_unique<TransitionPlayer>(transition, _leaving.frame, _active.frame,
                                                 engine::Size{bounds.width, bounds.height});
    _frameConnection = GetStage()->enterFrame.Connect(this, [this](double seconds) {
        _player->Advance(seconds);
        if (_player->IsFinished()) {
            CompleteTransition();
        }
    });
}

void ScreenNavigator::CompleteTransition() {
    // The flag is cleared first, so the rest runs once per transition, and a listener to
    // `transitionCompleted` can show the next screen.
    if (!std::exchange(_transitionActive, false)) {
        return;
    }
    _frameConnection.Disconnect();
    if (const auto player = std::exchange(_player, nullptr)) {
        player->RestoreTarget();
    }
    Dismiss(std::exchange(_leaving, {}));
    transitionCompleted.Emit();
}

// A kept screen is taken out before its frame is disposed, so it can be shown again; one from a
// factory stays in the frame. The first screen shown replaces nothing, hence the check for a
// frame.
void ScreenNavigator::Dismiss(const Showing& showing) {
    if (!showing.frame) {
        return;
    }
    if (showing.isKept) {
        showing.frame->RemoveChild(*showing.screen);
    }
    showing.frame->Dispose();
}

} // namespace controls
