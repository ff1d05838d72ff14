/*
 * Translates the device's notices into calls on the game's services. Input and frames go straight
 * to the engine or the pop-up keys, while notices about the game's visibility and focus start or
 * stop rendering, music and saving. Several of them do nothing until Startup reports a launch. The
 * hidden state is kept apart from the active one: hiding stops the drawing, and deactivating stops
 * the rendering.
 */
#include "app/Application.h"

#include "app/Startup.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "core/Sounds.h"
#include "core/navigation/Screens.h"
#include "core/timing/GameTime.h"
#include "engine/Engine.h"
#include "player/UserData.h"
#include "ui/popups/PopUpKeys.h"

namespace wickerlore {

Application::Application(platform::Device& device, const LaunchSettings& settings) {
    // The services are attached to the device before startup begins to use them.
    App::Attach(device, settings);
    _startup = std::make_shared<Startup>();
    _startup->Begin();
}

// Members are destroyed only after this body, so _run is still there during these steps.
Application::~Application() {
    // Everything that can call back ends while the services that it would use still stand.
    _startup->Dispose();
    App::DisplayEngine().NativeLayer().DisposeChildren();
    App::Stage().DisposeChildren();
    App::Juggler().Clear();
}

void Application::OnFrame(double seconds) {
    App::DisplayEngine().Update(seconds);
    // A hidden game still updates, so engine time goes on without the cost of drawing.
    if (!_isHidden) {
        App::DisplayEngine().Draw();
    }
}

void Application::OnTouch(const platform::TouchEvent& touch) {
    App::DisplayEngine().OnTouch(touch);
}

void Application::OnWheel(const platform::WheelEvent& wheel) {
    App::DisplayEngine().OnWheel(wheel);
}

void Application::OnKey(platform::Key key) {
    PopUpKeys::OnKey(key);
}

void Application::OnText(std::string_view text) {
    App::DisplayEngine().OnText(text);
}

void Application::OnActivate() {
    if (!_startup->HasLaunched()) {
        return;
    }
    // The game stays still and silent under a video, whose end starts it again.
    if (!App::State().rewardedVideoAdShowing) {
        App::StartRendering();
        Sounds::ResumeCurrentTrack();
    }
    // The game time is refreshed even under a video, when rendering stays as it is.
    App::RefreshGameTime();
}

void Application::OnDeactivate() {
    if (!_startup->HasLaunched()) {
        return;
    }
    App::StopRendering();
    SaveAndFallSilent();
}

void Application::OnHidden() {
    // The flag changes even before launch, since OnFrame reads it from the first frame on.
    _isHidden = true;
    if (_startup->HasLaunched()) {
        SaveAndFallSilent();
    }
}

void Application::OnShown() {
    _isHidden = false;
    if (_startup->HasLaunched() && !App::State().rewardedVideoAdShowing) {
        Sounds::ResumeCurrentTrack();
    }
    // Nothing was drawn while hidden, so a redraw is asked for whether or not the game has
    // launched.
    App::DisplayEngine().RequireRedraw();
}

void Application::OnResize() {
    App::FollowWindowSize();
}

void Application::SaveAndFallSilent() {
    // On the game screen the save goes through the gameplay object. Other screens save the user
    // data directly, without forcing an upload.
    if (App::CurrentHostedScreenName() == ScreenName::Game) {
        App::CurrentMain().Gameplay()->SaveGame(/*forceUpload=*/true);
    } else {
        UserData::SaveUserData();
    }
    Sounds::PauseCurrentTrack();
}

void Application::OnExit() {
    if (!_startup->HasLaunched()) {
        return;
    }
    UserData::SaveUserData({.forceUpload = true});
    Debug::Trace("CLOSED!");
}

void Application::OnExposed() {
    App::DisplayEngine().RequireRedraw();
}

void Application::OnContextCreated() {
    App::StopRendering();
    App::DisplayEngine().OnContextCreated();
}

} // namespace wickerlore
