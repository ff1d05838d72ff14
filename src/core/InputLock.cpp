/*
 * Switches touch input on and off for the whole stage and decides which touches and keys may act.
 * The stage's touchable flag is itself the lock, while a run-local record holds the countdown and
 * the overlay that go with it. Handlers made by `OnTap` go through `TouchHandler`, which runs a
 * callback only if `IsTouchAllowed` agrees.
 */
#include "core/InputLock.h"

#include "controls/scroll/ListBase.h"
#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/RunLocal.h"
#include "core/display/Position.h"
#include "core/navigation/Navigator.h"
#include "core/timing/GameJuggler.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Stage.h"

namespace wickerlore::App {
namespace {

struct Lock {
    /// Of the counted seconds that a lock may stand.
    double secondsRemaining = -1;
    std::shared_ptr<engine::MovieClip> loadingOverlay;
};

std::shared_ptr<engine::MovieClip> AddLoadingOverlay() {
    auto overlay =
        StageLayer().Add<engine::MovieClip>(Assets::Manager().GetTextures("loading-overlay/loading-overlay"));
    overlay->SetColor(CurrentTheme().lightColor);
    overlay->SetTouchable(false);
    Position::AnchorTo(*overlay, Anchor::Center);
    GameJuggler::Add(overlay, "loadingOverlayMovieClip");
    return overlay;
}

} // namespace

void UserInteraction(Input input) {
    const bool locking = input != Input::On;
    // Going from `Locked` to `LockedWithOverlay` also stops here, so no overlay is added and the
    // countdown is not restarted.
    if (State().preventChangesToUserInteraction || locking == IsInputLocked()) {
        return;
    }
    Stage().SetTouchable(!locking);
    Lock& lock = RunLocal<Lock>();
    lock.secondsRemaining = locking ? userInteractionDisabledTimeoutInSeconds : -1;
    RemoveAndDispose(lock.loadingOverlay);
    if (input == Input::LockedWithOverlay) {
        lock.loadingOverlay = AddLoadingOverlay();
    }
    if (locking) {
        Debug::Trace("[App] User interaction OFF (Overlay: {})", input == Input::LockedWithOverlay);
    } else {
        Debug::Trace("[App] User interaction ON");
    }
}

bool IsInputLocked() {
    return !Stage().IsTouchable();
}

void CountDownInputLock() {
    // The call that brings the count to exactly 0 releases the lock: with a timeout of 10, the
    // tenth. An unlocked count starts at -1 and moves away from 0, so calls without a lock do
    // nothing.
    if (--RunLocal<Lock>().secondsRemaining == 0) {
        UserInteraction(Input::On);
        Debug::Trace("[User Interaction] User Interaction Timeout Reached. Re-enabling user interaction.");
    }
}

bool IsTouchAllowed(const engine::Touch& touch) {
    using engine::TouchPhase;
    if (!touch.target || touch.phase == TouchPhase::Cancelled) {
        return false;
    }
    // Compares with the exact object first touched, so lifting over another child of the same
    // button is refused too.
    if (touch.phase == TouchPhase::Ended && Stage().HitTest(touch.position) != touch.target.get()) {
        return false;
    }
    if (RootNavigator().IsTransitionActive() || IsInputLocked()) {
        return false;
    }
    // Moves pass even inside a scrolling list; a touch that begins or ends there is refused.
    return touch.phase == TouchPhase::Moved || !controls::IsInScrollingList(*touch.target);
}

bool IsKeyAllowed() {
    return !RootNavigator().IsTransitionActive() && !IsInputLocked();
}

void TouchHandler(const engine::Touch& touch, const TouchCallbacks& callbacks) {
    using engine::TouchPhase;
    // A cancelled touch selects `onEnded` here, and it is `IsTouchAllowed` that keeps it from
    // running.
    const std::function<void()>& callback = touch.phase == TouchPhase::Began   ? callbacks.onBegan
                                            : touch.phase == TouchPhase::Moved ? callbacks.onMoved
                                                                               : callbacks.onEnded;
    if (callback && IsTouchAllowed(touch)) {
        callback();
    }
}

engine::Connection OnTap(engine::DisplayObject& object, engine::Owner owner, std::function<void()> onTap) {
    return object.touched.Connect(std::move(owner),
                                  [callbacks = TouchCallbacks{.onEnded = std::move(onTap)}](
                                      const engine::Touch& touch) { TouchHandler(touch, callbacks); });
}

} // namespace wickerlore::App
