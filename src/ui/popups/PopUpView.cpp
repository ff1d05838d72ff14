/*
 * Lays a shade over the whole screen, centres the window on it and decides which touches count.
 * The constructor starts the timers for the opening and the wait period, and input is taken once
 * both have run out. After that a tap on a pop-up without choices emits the dismissal, while one
 * with choices is left through its window.
 */
#include "ui/popups/PopUpView.h"

#include "core/InputLock.h"
#include "core/Sounds.h"
#include "core/display/ScreenSizer.h"
#include "core/timing/GameJuggler.h"
#include "engine/display/Quad.h"
#include "ui/choices/ChoiceButtonRenderer.h"
#include "ui/graphics/Animations.h"
#include "ui/graphics/Particles.h"
#include "ui/popups/PopUpData.h"
#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore {
namespace {

constexpr double screenMargin = 2;
constexpr double appearSeconds = 0.3;
constexpr double appearStartAlpha = 0.5;
constexpr double appearStartScale = 0.5;
// The window must have reached its full size before it takes a tap.
static_assert(PopUpView::openingSeconds >= appearSeconds);

} // namespace

PopUpView::PopUpView(const PopUpData& data)
    : _overlay(Add<engine::Sprite>()), _window(Add<PopUpWindow>(data)), _hasChoices(!data.choices.empty()) {
    const auto shade =
        _overlay->Add<engine::Quad>(App::Metrics().maxWidth, App::Metrics().maxHeight, engine::black);
    shade->SetAlpha(data.showOverlay ? data.overlayAlpha : 0);
    PlaceWindow();

    // Meanwhile every press lands on the overlay, so that none can end as a tap on a choice.
    _window->SetTouchable(false);
    // The call has to survive a change of screen, since nothing else ends the opening, and a
    // pop-up stuck in it would ignore the player for good.
    GameJuggler::DelayCall("popUpOpeningDelayedCall", openingSeconds, Guard([this] { EndOpening(); }),
                           {.removeOnScreenChange = false});
    touched.Connect(this, [this](const engine::Touch& touch) { OnTouch(touch); });
    if (data.waitPeriod > 0) {
        SetWaiting(true);
        GameJuggler::DelayCall("popUpClickPreventionWaitPeriodDelayedCall", data.waitPeriod,
                               Guard([this] { SetWaiting(false); }), {.removeOnScreenChange = false});
    }
}

void PopUpView::PlayAppearAnimation() {
    // PlaceWindow may have shrunk the window, so the animation ends at that scale rather than at
    // 1: a window placed at 0.8 grows from 0.4 to 0.8.
    const double scale = _window->Scale();
    Animations::PopUpAppear(*_window, appearSeconds,
                            {.alpha = {appearStartAlpha, 1}, .scale = {appearStartScale * scale, scale}});
    Sounds::PlaySound("pop-up");
}

void PopUpView::TakeWayOut() {
    if (!TakesInput()) {
        return;
    }
    if (!_hasChoices) {
        dismissed.Emit();
    } else if (const auto wayOut = _window->WayOut()) {
        wayOut->Select();
    }
}

void PopUpView::StartFireworks() {
    Particles::FireworksRepeatingEffect(*_overlay);
    Sounds::PlayEventMusic("crowd-cheer", Sounds::Overlap::Refused);
}

/// Centres the frame. On a short screen the window moves, and then shrinks, until all of it shows.
void PopUpView::PlaceWindow() {
    const ScreenMetrics& screen = App::Metrics();
    const double top = screen.topOffset + screenMargin;
    const double bottom = screen.maxHeight - screenMargin;
    const engine::Rect extent = _window->LocalBounds();
    const double scale = std::min({1.0, (bottom - top) / extent.height, screen.maxWidth / extent.width});

    // The pivot may lie no higher than `highest` and no lower than `lowest`. On a screen 320 high
    // without a top offset, a window reaching 100 above its pivot and 180 below may stand from 102
    // to 138, so it moves up from the middle, 160, to 138.
    const double highest = top + (_window->Pivot().y - extent.y) * scale;
    const double lowest = bottom - (extent.Bottom() - _window->Pivot().y) * scale;
    _window->SetScale(scale);
    _window->SetPosition(Maths::Round(screen.maxWidth / 2),
                         Maths::Round(std::max(highest, std::min(screen.maxHeight / 2, lowest))));
}

void PopUpView::EndOpening() {
    _opening = false;
    _window->SetTouchable(true);
}

void PopUpView::OnTouch(const engine::Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began && !TakesInput()) {
        // A press at 0.2 seconds that is released at 0.5 is swallowed by the branch below. That
        // also forgets its id, so the next press with it counts.
        _earlyPresses.insert(touch.id);
    } else if (touch.IsOver() && _earlyPresses.erase(touch.id) > 0) {
        return;
    } else if (!_hasChoices) {
        App::TouchHandler(touch, {.onEnded = [this] { dismissed.Emit(); }});
    }
}

void PopUpView::SetWaiting(bool waiting) {
    // The presenter reads this too, so a wait also refuses a removal asked for by code, whereas
    // the opening holds back only the player.
    _waiting = waiting;
    _window->SetChoicesEnabled(!waiting);
}

} // namespace wickerlore
