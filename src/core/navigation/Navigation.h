#pragma once

#include "controls/navigation/Transition.h"

#include <optional>

namespace engine {
class DisplayObject;
}

namespace wickerlore {

class Navigator;

enum class TransitionType {
    None,
    /// The new screen shows at once, under black that fades away.
    FadeInFromBlack,
    ColorFade,
    Cover,
    Cube,
    FadeIn,
    FadeOut,
    Crossfade,
    Flip,
    IrisOpen,
    IrisClose,
    Reveal,
    Slide,
    SlideUp,
    Wipe,
};

namespace Navigation {

/// Locks input and makes new pop-ups wait.
void LockScreen();

/// Releases input and moves the pop-up queue on.
void UnlockScreen();

/// Looking up `FadeInFromBlack` starts its fade.
[[nodiscard]] std::optional<controls::Transition> GetTransition(TransitionType type);

} // namespace Navigation

namespace App {

/// The navigator of the main screen and the loading screen.
[[nodiscard]] Navigator& RootNavigator();

/// Full-screen black above the root navigator; clear unless somebody fades it in. It takes no touches.
[[nodiscard]] engine::DisplayObject& FadeToBlackOverlay();

/// Puts the root navigator and the black overlay on the stage layer.
void NavigatorSetup();

} // namespace App
} // namespace wickerlore
