/*
 * Runs startup as a chain of callbacks: splash, save record, game time, startup assets, clocks and
 * services, main assets, mode notice, pushed updates and at last the main screen. An asynchronous
 * step is given the next one as its callback, wrapped in `Guard`. `_splash` decides the one fork:
 * with a picture, a delay and a fade come before the main assets, and without one their loading
 * starts at once.
 */
#include "app/Startup.h"

#include "app/DebugBox.h"
#include "app/ModeNotice.h"
#include "app/OutsideServices.h"
#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/Translations.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Screens.h"
#include "core/timing/Clock.h"
#include "core/timing/GameJuggler.h"
#include "core/timing/GameTime.h"
#include "engine/Engine.h"
#include "engine/display/Image.h"
#include "model/tables/Data.h"
#include "online/PelmoraAPI.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/ImageCodec.h"
#include "player/Notices.h"
#include "player/PushUpdates.h"
#include "player/UserData.h"
#include "screens/LoadingScreen.h"
#include "screens/gameplay/IdleIncome.h"
#include "screens/main/Main.h"
#include "ui/graphics/Animations.h"
#include "ui/popups/SettingsPopUps.h"

#include <algorithm>

namespace wickerlore {
namespace {

constexpr double splashSeconds = 1;
constexpr double splashFadeSeconds = 0.5;

// The timestamp moves by one for each call and not by measured time, so it is only as exact as the
// clock that calls this.
void AppEvery1Second() {
    App::State().currentTimestampInSeconds += 1;
    App::CountDownInputLock();
    if (UserData::HasUser()) {
        UserData::User().appVars.totalTimeInWickerloreInSeconds += 1;
    }
}

} // namespace

void Startup::Begin() {
    Debug::Trace("[Startup] On Resize Event!");
    PelmoraAPI::SetupInternetConnectivityMonitor();
    Debug::Trace("Frame rate set to: {}", App::frameRate);
    // The splash is put in place before rendering starts, so that the first frame can already have
    // it.
    ShowSplashScreen();
    App::StartRendering();

    Text::RegisterFonts();
    Assets::Setup();
    App::SetMainScreenFactory([] { return std::make_shared<Main>(); });
    // LoadStartupSet works on the player's data, so the record must be loaded before the time
    // request can lead there.
    UserData::LoadUserData();
    App::RefreshGameTime(Guard([this] { LoadStartupSet(); }), /*bypassConnectionCheck=*/true);
}

void Startup::ShowSplashScreen() {
    const ScreenMetrics& metrics = App::Metrics();
    platform::Device& device = App::Device();
    Debug::Trace("[SplashScreen] loading bytes...");
    const auto bytes =
        device.files.Read("assets/images/unpacked/" + metrics.contentFolder + "/splash/splash.png");
    // A missing file and a picture that cannot be decoded end alike: `_splash` stays null, and
    // AppLaunch goes on without it.
    auto picture = bytes ? device.images.Decode(*bytes) : std::nullopt;
    if (!picture) {
        Debug::Trace("[SplashScreen] There is no splash picture to show.");
        return;
    }
    _splash = App::DisplayEngine().NativeLayer().Add<engine::Image>(
        engine::Texture::FromBitmap(std::move(*picture), 1, "splash/splash"));
    // The smaller difference decides. With a base factor of 1, a content scale of 2 and
    // differences of 1.5 and 1.2, the scale is 1 / 2 * 1.2 = 0.6.
    _splash->SetScale(App::baseScaleFactor / metrics.contentScale *
                      std::min(metrics.widthDifference, metrics.heightDifference));
    // Comes after the scale, because centring needs the size that the picture ends up with.
    _splash->SetPosition((metrics.scaledWidth - _splash->Width()) / 2,
                         (metrics.scaledHeight - _splash->Height()) / 2);
}

void Startup::LoadStartupSet() {
    IdleIncome::CreditTimeAway();
    Assets::UpdateAssets(AssetMethod::Add, Assets::StartupSet(), Guard([this] { AppLaunch(); }));
    UserData::RefreshNotices();
}

void Startup::AppLaunch() {
    App::SetLocale();
    OutsideServices::Setup();
    _hasLaunched = true;

    App::Stage().enterFrame.Connect(this, [](double seconds) { App::Juggler().AdvanceTime(seconds); });
    App::AppClock().StartClock();
    App::AppClock().AddClockFunction("AppEvery1Second", 1, AppEvery1Second);
    if (App::showDebugBox) {
        DebugBox::Show();
    }

    // Both branches end in LaunchMain: after 1 second of waiting and 0.5 of fading with a splash,
    // directly without one.
    if (_splash) {
        GameJuggler::DelayCall("removeSplashImageDelayedCall", splashSeconds,
                               Guard([this] { RemoveSplashScreen(); }));
    } else {
        LaunchMain();
    }
}

void Startup::RemoveSplashScreen() {
    Animations::FadeOut(*_splash, splashFadeSeconds, Guard([this] {
        // The fade works on `*_splash`, so the picture may go only once the fade has called back.
        App::RemoveAndDispose(_splash);
        Debug::Trace("[SplashScreen] Removed splash screen...");
        LaunchMain();
    }));
}

void Startup::LaunchMain() {
    App::NavigatorSetup();
    // The loading screen is added before the main set is requested, so it is there while the
    // assets load.
    App::RootNavigator().AddFreshScreen(ScreenName::LoadingScreen,
                                        [] { return std::make_shared<LoadingScreen>(); });
    const auto messages = App::LoadingScreenMessages("Reload Assets");
    Assets::UpdateAssets(AssetMethod::Replace, Assets::MainSet(), Guard([this] { AppStart(); }),
                         {messages.begin(), messages.end()});
}

void Startup::AppStart() {
    ModeNotice::ShowThen(Guard([this] { FetchUpdatesAndShowMain(); }));
}

void Startup::FetchUpdatesAndShowMain() {
    // Uploading is allowed only from here on, when the player has answered the mode notice and may
    // have chosen to clear the save data.
    App::State().isReadyToUploadSaveData = true;
    UserData::ReportFailedSave();
    UserStructure& user = UserData::User();
    // The language is settled only on the first opening. With a single locale there is nothing to
    // pick, so the default is stored without asking.
    if (user.appVars.totalTimesAppOpened <= 1) {
        if (Data::Locales().size() > 1) {
            PopUps::LanguageSelectPopUp();
        } else {
            user.appVars.locale = App::defaultLocale;
        }
    }
    // The change to the main screen sits in the callback, so it waits for the download to report
    // back. The language pop-up is given no callback, and this call does not depend on its answer.
    UserData::DownloadPushUpdates(user.pelmora.email, user.pelmora.password,
                                  Guard([] { App::RootNavigator().ChangeCurrentScreen(ScreenName::Main); }));
}

} // namespace wickerlore
