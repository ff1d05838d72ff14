#pragma once

#include "engine/display/Sprite.h"
#include "ui/popups/PopUpWindow.h"

#include <memory>
#include <set>

namespace wickerlore {

/// One showing of a pop-up: the overlay that takes every touch, the window on it, and the wait period.
/// Each showing has its own overlay, so a finger that came down on one pop-up cannot close the next.
///
/// A pop-up takes no press in its first moment, nor while it waits: a click meant for the screen, made just
/// as the pop-up appears under the pointer, must not close it unread. Such a press does not count when it is
/// released later either.
class PopUpView : public engine::Sprite {
public:
    /// A pop-up appears over this time, or at least over its appear animation.
    static constexpr double openingSeconds = 1.0 / 3;

    explicit PopUpView(const PopUpData& data);

    /// A pop-up without choices was tapped.
    engine::Signal<> dismissed;

    [[nodiscard]] bool IsWaiting() const { return _waiting; }
    /// Past its first moment and its wait period.
    [[nodiscard]] bool TakesInput() const { return !_opening && !_waiting; }
    [[nodiscard]] const PopUpWindow& Window() const { return *_window; }

    void PlayAppearAnimation();

    /// They burst between the overlay and the window, until they are removed.
    void StartFireworks();

    /// What Escape does: a tap on the pop-up's way out, or anywhere on a pop-up without choices. Nothing
    /// while the pop-up takes no taps, or when its choices have no way out.
    void TakeWayOut();

private:
    void PlaceWindow();
    void SetWaiting(bool waiting);
    void EndOpening();
    void OnTouch(const engine::Touch& touch);

    std::shared_ptr<engine::Sprite> _overlay;
    std::shared_ptr<PopUpWindow> _window;
    bool _hasChoices;
    bool _opening = true;
    bool _waiting = false;
    /// Touches that came down while the pop-up took none.
    std::set<int> _earlyPresses;
};

} // namespace wickerlore
