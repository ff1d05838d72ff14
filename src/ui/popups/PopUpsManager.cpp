#include "ui/popups/PopUpsManager.h"

#include "core/App.h"
#include "core/AppEventDispatcher.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/RunLocal.h"
#include "core/navigation/Navigation.h"
#include "core/timing/GameJuggler.h"
#include "engine/display/Stage.h"
#include "online/AnalyticsTracker.h"
#include "ui/graphics/Effects.h"
#include "ui/graphics/Filters.h"
#include "ui/graphics/Particles.h"
#include "ui/popups/PopUpQueue.h"
#include "ui/popups/PopUpView.h"

#include <utility>

namespace wickerlore::PopUpsManager {
namespace {

/// A pop-up that follows another within this time shows without the appear animation.
constexpr double fadeInPauseSeconds = 0.3;
/// Enough that the screen's own texts do not read through those of a pop-up without a frame.
constexpr double backgroundBlur = 3;
constexpr const char* fadeInPauseID = "nextPopUpWaitFadeInDelayedCall";

/// Puts the queue's pop-ups on the pop-up layer, and takes them down again.
class LayerPresenter : public PopUpQueue::Presenter {
public:
    [[nodiscard]] const InputTexts& LastFormTexts() const { return _lastFormTexts; }

    void Show(const PopUpData& data) override {
        App::State().showingPopUp = true;
        if (data.blurBackground) {
            _awaitingBlur = App::Stage().enterFrame.Connect([this] { BlurOnceScreenShows(); });
            BlurOnceScreenShows();
        }
        _view = App::PopUpsLayer().Add<PopUpView>(data);
        _view->dismissed.Connect(RemovePopUp);
        if (_allowFadeIn && data.fadeIn) {
            _allowFadeIn = false;
            _view->PlayAppearAnimation();
        }
        if (data.particleEffectType == PopUpParticles::FireworksRepeating) {
            _view->StartFireworks();
        }
    }

    [[nodiscard]] bool AllowsRemoval() const override { return !_view->IsWaiting(); }

    void TakeWayOut() {
        // Held, because taking the way out closes the pop-up.
        if (const auto view = _view) {
            view->TakeWayOut();
        }
    }

    void Close() override {
        AnalyticsTracker::TrackClosePopUpScreenView();
        Particles::RemoveFireworksRepeatingEffect();
        Particles::RemoveAllParticles({}, EffectLocation::PopUp);
        Effects::RemoveAllEffects({}, EffectLocation::PopUp);
        _awaitingBlur.Disconnect();
        Filters::RemoveFilters(&App::StageLayer());
        if (InputTexts texts = _view->Window().TypedTexts(); !texts.empty()) {
            _lastFormTexts = std::move(texts);
        }
        App::RemoveAndDispose(_view);
        App::State().showingPopUp = false;
    }

    void OnAdvance() override {
        if (!GameJuggler::GetContentByID(fadeInPauseID)) {
            // The scheduler is cleared before the run's objects go, so the call cannot outlive this one.
            GameJuggler::DelayCall(fadeInPauseID, fadeInPauseSeconds,
                                   [this] { _allowFadeIn = _allowFadeIn || !_view; });
        }
    }

    void OnQueueEmpty() override { App::Events().popUpQueueEmpty.Emit(); }

private:
    /// The blurred picture stands still, so one taken during a fade from black would stay black.
    void BlurOnceScreenShows() {
        if (App::FadeToBlackOverlay().Alpha() == 0) {
            _awaitingBlur.Disconnect();
            Filters::ApplyFilter(
                App::StageLayer(),
                Filters::Blur{.blurX = backgroundBlur, .blurY = backgroundBlur, .frozen = true});
        }
    }

    std::shared_ptr<PopUpView> _view;
    engine::ScopedConnection _awaitingBlur;
    InputTexts _lastFormTexts;
    bool _allowFadeIn = true;
};

struct Manager {
    LayerPresenter presenter;
    PopUpQueue queue{presenter};
};

PopUpQueue& Queue() {
    return RunLocal<Manager>().queue;
}

} // namespace

void PopUp(PopUpData popUpData, std::function<void()> afterLastPopUpFunction) {
    if (!popUpData.analyticsScreenViewName.empty()) {
        AnalyticsTracker::TrackOpenPopUpScreenView(popUpData.analyticsScreenViewName);
    }
    Queue().AddPopUp(std::move(popUpData));
    AddPopUpFunction(std::move(afterLastPopUpFunction));
}

void AddPopUpFunction(std::function<void()> afterLastPopUpFunction) {
    Queue().AddPopUpFunction(std::move(afterLastPopUpFunction));
}

void RemovePopUp() {
    Queue().RemovePopUp();
}

void TakeWayOut() {
    if (App::IsKeyAllowed()) {
        RunLocal<Manager>().presenter.TakeWayOut();
    }
}

void NextPopUpInQueue() {
    Queue().NextPopUpInQueue();
}

void ClearPopUpQueue() {
    Queue().Clear();
}

void SetQueueNewPopUps(bool queueNewPopUps) {
    Queue().SetQueueNewPopUps(queueNewPopUps);
}

std::string InputText(std::string_view name) {
    const InputTexts& texts = RunLocal<Manager>().presenter.LastFormTexts();
    const auto found = texts.find(name);
    return found != texts.end() ? found->second : "";
}

} // namespace wickerlore::PopUpsManager
