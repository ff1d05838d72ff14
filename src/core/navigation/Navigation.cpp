/*
 * Owns the root navigator and the black overlay above it, places both on the stage layer, and
 * turns transition types into settings for the controls. Locking and unlocking the screen switch
 * input and the pop-up queue together, so each lock needs an unlock after it. NavigatorSetup has
 * to run before the navigator or a fade from black can be seen.
 */
#include "core/navigation/Navigation.h"

#include "core/App.h"
#include "core/InputLock.h"
#include "core/RunLocal.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "engine/display/Quad.h"
#include "ui/graphics/Animations.h"
#include "ui/popups/PopUpsManager.h"

namespace wickerlore {
namespace {

// Shared by the fade from black and the linear fades, so a change here alters them all.
constexpr double fadeSeconds = 1;

struct Root {
    std::shared_ptr<Navigator> navigator = std::make_shared<Navigator>("App");
    // Sized from the metrics on construction, so the screen has to be measured before Root is
    // first used.
    std::shared_ptr<engine::Quad> fadeToBlackOverlay =
        std::make_shared<engine::Quad>(App::Metrics().maxWidth, App::Metrics().maxHeight, engine::black);
};

controls::Transition LinearFade(controls::TransitionKind kind) {
    return {.kind = kind, .seconds = fadeSeconds, .easing = engine::Easing::Linear};
}

} // namespace

void Navigation::LockScreen() {
    App::UserInteraction(Input::Locked);
    PopUpsManager::SetQueueNewPopUps(true);
}

void Navigation::UnlockScreen() {
    App::UserInteraction(Input::On);
    PopUpsManager::SetQueueNewPopUps(false);
    // Pop-ups asked for during the lock have been waiting, and ending the queueing is followed by
    // this call to bring up the next one.
    PopUpsManager::NextPopUpInQueue();
}

std::optional<controls::Transition> Navigation::GetTransition(TransitionType type) {
    using controls::Transition;
    using Kind = controls::TransitionKind;
    // There is no default label, so a compiler that checks switches over enums can point out a
    // type added without a case.
    switch (type) {
    case TransitionType::None:
        break;
    case TransitionType::FadeInFromBlack:
        // It is the overlay that fades out, which uncovers the new screen beneath. The result is
        // empty, as for None, so the caller cannot tell the two apart by it.
        Animations::FadeOut(App::FadeToBlackOverlay(), fadeSeconds);
        break;
    case TransitionType::ColorFade:
        // The theme is read at the time of the lookup, so a transition kept for later would keep
        // the old colour.
        return Transition{.kind = Kind::ColorFade, .color = App::CurrentTheme().darkColor};
    case TransitionType::Cover:
        return Transition{.kind = Kind::CoverUp};
    case TransitionType::Cube:
        return Transition{.kind = Kind::CubeDown};
    case TransitionType::FadeIn:
        return LinearFade(Kind::FadeIn);
    case TransitionType::FadeOut:
        return LinearFade(Kind::FadeOut);
    case TransitionType::Crossfade:
        return LinearFade(Kind::Crossfade);
    case TransitionType::Flip:
        return Transition{.kind = Kind::FlipLeft};
    case TransitionType::IrisOpen:
        return Transition{.kind = Kind::IrisOpen};
    case TransitionType::IrisClose:
        return Transition{.kind = Kind::IrisClose};
    case TransitionType::Reveal:
        return Transition{.kind = Kind::RevealLeft};
    case TransitionType::Slide:
        return Transition{.kind = Kind::SlideLeft};
    case TransitionType::SlideUp:
        return Transition{.kind = Kind::SlideUp};
    case TransitionType::Wipe:
        return Transition{.kind = Kind::WipeLeft};
    }
    return std::nullopt;
}

Navigator& App::RootNavigator() {
    return *RunLocal<Root>().navigator;
}

engine::DisplayObject& App::FadeToBlackOverlay() {
    return *RunLocal<Root>().fadeToBlackOverlay;
}

void App::NavigatorSetup() {
    const Root& root = RunLocal<Root>();
    root.navigator->SetSize(Metrics().maxWidth, Metrics().maxHeight);
    // The overlay lies above the navigator and covers the full screen, so it has to be clear and
    // untouchable or it would hide the screens and take their touches.
    root.fadeToBlackOverlay->SetAlpha(0);
    root.fadeToBlackOverlay->SetTouchable(false);
    // Both go beneath whatever is on the layer already, which can only be the loading overlay.
    StageLayer().AddChildAt(root.navigator, 0);
    // Index 1 counts on the navigator having just gone in at 0. Whatever was there before moves up
    // and stays above both.
    StageLayer().AddChildAt(root.fadeToBlackOverlay, 1);
}

} // namespace wickerlore
