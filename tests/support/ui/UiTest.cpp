#include "support/ui/UiTest.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Translations.h"
#include "core/display/Scale.h"
#include "core/display/Text.h"
#include "core/navigation/Navigator.h"
#include "engine/Engine.h"
#include "engine/animation/Juggler.h"
#include "player/UserData.h"
#include "support/engine/EngineHarness.h"
#include "utils/Maths.h"

namespace wickerlore {

namespace {

class BareMainScreen final : public LoadableScreen, public MainScreen {
public:
    explicit BareMainScreen(double navigatorY) : _navigatorY(navigatorY) {}

    void Load(const std::optional<ScreenSettings>& /*settings*/) override { AddChild(_navigator); }

    engine::Sprite& Container() override { return *this; }
    Navigator& HostNavigator() override { return *_navigator; }
    double NavigatorY() const override { return _navigatorY; }
    GameplayScreen* Gameplay() override { return nullptr; }
    void ThemeChanged(const std::string& themeID) override { App::SetCurrentTheme(themeID); }
    void GiveRewardVideoAd() override {}
    void GiveAntiRewardVideoAd() override {}

private:
    std::shared_ptr<Navigator> _navigator = std::make_shared<Navigator>("Main");
    double _navigatorY;
};

void LoadNow(const AssetPaths& paths) {
    Assets::UpdateAssets(AssetMethod::Add, paths);
    Assets::Manager().FinishLoading();
}

} // namespace

void BareHostedScreen::Load(const std::optional<ScreenSettings>& /*settings*/) {
    SetY(App::CurrentMain().NavigatorY());
    Add<engine::Sprite>()->SetName("scene");
    _list = Add<engine::Sprite>();
}

UiTest::UiTest() {
    App::Attach(_device.Get(), {.modeName = "Release", .accountHost = "", .seed = 1});
    App::StartRendering();
    Text::RegisterFonts();
    Assets::Setup();
    App::SetMainScreenFactory([] { return std::make_shared<BareMainScreen>(navigatorY); });
    UserData::LoadUserData();

    LoadNow(Assets::StartupSet());
    AssetPaths pictures = Assets::MainSet();
    std::erase_if(pictures, [](const std::string& path) { return !path.starts_with("images/"); });
    LoadNow(pictures);

    App::SetLocale();
    App::Stage().enterFrame.Connect([](double seconds) { App::Juggler().AdvanceTime(seconds); });
    App::NavigatorSetup();
    App::RootNavigator().ChangeCurrentScreen(ScreenName::Main);
}

UiTest::~UiTest() {
    App::Stage().DisposeChildren();
    App::Juggler().Clear();
}

void UiTest::Wait(double seconds) {
    for (int frames = Maths::ToInt(Maths::Round(seconds / frameSeconds)); frames > 0; --frames) {
        _device.Advance(frameSeconds);
        Assets::Manager().FinishLoading();
        App::DisplayEngine().Update(frameSeconds);
    }
}

void UiTest::Tap(engine::Point at) {
    for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
        App::DisplayEngine().OnTouch(
            {.phase = phase, .x = Scale::GetRescaledValue(at.x), .y = Scale::GetRescaledValue(at.y)});
        Wait(frameSeconds);
    }
}

BareHostedScreen& UiTest::Host(ScreenName name) {
    const auto screen = std::make_shared<BareHostedScreen>();
    Navigator& navigator = App::CurrentMain().HostNavigator();
    navigator.AddKeptScreen(name, screen);
    navigator.ChangeCurrentScreen(name);
    return *screen;
}

engine::Rgb UiTest::ColorAt(engine::Point at) {
    return engine::PixelAt(App::DisplayEngine().CaptureScreen(), Maths::ToInt(Scale::GetRescaledValue(at.x)),
                           Maths::ToInt(Scale::GetRescaledValue(at.y)));
}

bool UiTest::Redraws() {
    return App::DisplayEngine().Draw();
}

} // namespace wickerlore
