#pragma once

#include "engine/display/Sprite.h"
#include "ui/popups/PopUpWindow.h"

#include <memory>

namespace wickerlore {

/// One showing of a pop-up: the overlay that takes every touch, the window on it, and the wait period.
/// Each showing has its own overlay, so a finger that came down on one pop-up cannot close the next.
class PopUpView : public engine::Sprite {
public:
    explicit PopUpView(const PopUpData& data);

    /// A pop-up without choices was tapped.
    engine::Signal<> dismissed;

    [[nodiscard]] bool IsWaiting() const { return _waiting; }
    [[nodiscard]] const PopUpWindow& Window() const { return *_window; }

    void PlayAppearAnimation();

    /// They burst between the overlay and the window, until they are removed.
    void StartFireworks();

private:
    void PlaceWindow();
    void SetWaiting(bool waiting);

    std::shared_ptr<engine::Sprite> _overlay;
    std::shared_ptr<PopUpWindow> _window;
    bool _waiting = false;
};

} // namespace wickerlore
