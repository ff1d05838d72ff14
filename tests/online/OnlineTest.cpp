/*
 * Runs the game's services without a real device or main screen. Start builds the device, the run
 * and the app in that order, then loads assets and the player record; Wait drives everything frame
 * by frame, and Tap and TakePopUps are built on it. TakePopUps and TakeHits turn what happened
 * into plain texts that a test can compare.
 */
#include "OnlineTest.h"

#include "core/AppState.h"
#include "core/Assets.h"
#include "core/Translations.h"
#include "core/display/Scale.h"
#include "core/display/Text.h"
#include "core/navigation/Navigator.h"
#include "core/navigation/Screens.h"
#include "engine/Engine.h"
#include "player/UserData.h"
#include "support/play/Look.h"
#include "ui/popups/PopUpsManager.h"

#include <nlohmann/json.hpp>

namespace wickerlore {
namespace {

constexpr double frameSeconds = 1.0 / 30;

// Stands in for the main screen. It has no gameplay, and it writes payout requests into the
// fixture's vector, which must therefore outlive it.
class NoteTakingMain final : public LoadableScreen, public MainScreen {
public:
    explicit NoteTakingMain(std::vector<std::string>& payouts) : _payouts(payouts) {}

    void Load(const std::optional<ScreenSettings>& /*settings*/) override {}
    engine::Sprite& Container() override { return *this; }
    Navigator& HostNavigator() override { return *_navigator; }
    double NavigatorY() const override { return 0; }
    GameplayScreen* Gameplay() override { return nullptr; }
    void ThemeChanged(const std::string& /*themeID*/) override {}
    void GiveRewardVideoAd() override { Settle("reward"); }
    void GiveAntiRewardVideoAd() override { Settle("anti-reward"); }

private:
    void Settle(const char* payout) {
        _payouts.emplace_back(payout);
        // The pending reward is cleared with either payout, so it can't be settled again later.
        App::State().rewardedVideoAdReward.reset();
    }

    std::vector<std::string>& _payouts;
    std::shared_ptr<Navigator> _navigator = Add<Navigator>("Main");
};

} // namespace

void OnlineTest::Start(const platform::headless::HeadlessOptions& options, const std::string& mode) {
    device.emplace(options);
    _run.emplace();
    App::Attach(device->Get(), {.modeName = mode, .accountHost = options.launch.accountHost.value_or("")});
    App::StartRendering();
    Text::RegisterFonts();
    Assets::Setup();
    App::SetMainScreenFactory([this] { return std::make_shared<NoteTakingMain>(payouts); });
    UserData::LoadUserData();
    App::State().currentTimestampInSeconds = options.clockSeconds;

    // The frame after each set lets Wait finish loading it before the next set, the locale and the
    // navigator need it.
    for (const AssetPaths& set : {Assets::StartupSet(), AssetPaths{"images/packed/x2"}}) {
        Assets::UpdateAssets(AssetMethod::Add, set);
        Wait(frameSeconds);
    }
    App::SetLocale();
    App::NavigatorSetup();
    // The juggler moves only with the stage's frames, so timed game code stands still unless a
    // test calls Wait or a helper that uses it.
    App::Stage().enterFrame.Connect(App::Stage(),
                                    [](double seconds) { App::Juggler().AdvanceTime(seconds); });
}

void OnlineTest::TearDown() {
    // A test that never called Start has no run, and so nothing to dispose of. Otherwise the
    // screens go while the device, the run and payouts still exist.
    if (_run) {
        App::DisplayEngine().NativeLayer().DisposeChildren();
        App::Stage().DisposeChildren();
        App::Juggler().Clear();
    }
}

void OnlineTest::Wait(double seconds) {
    // Time is rounded to whole frames: 0.1 seconds gives 3, and less than half a frame gives none.
    // In each frame the device moves first and loading finishes before the engine updates, so an
    // update never meets a half-loaded asset.
    for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
        device->Advance(frameSeconds);
        Assets::Manager().FinishLoading();
        App::DisplayEngine().Update(frameSeconds);
    }
}

void OnlineTest::Tap(engine::Point at) {
    // Each phase gets its own frame, so the game sees the press before the release.
    for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
        App::DisplayEngine().OnTouch(
            {.phase = phase, .x = Scale::GetRescaledValue(at.x), .y = Scale::GetRescaledValue(at.y)});
        Wait(frameSeconds);
    }
}

OnlineTest::Texts OnlineTest::TakePopUps() {
    Texts texts;
    // The wait before each check gives a pop-up time to open, and after a removal gives the next
    // in the queue time to follow.
    for (Wait(2); App::State().showingPopUp; Wait(2)) {
        for (const play::Item& item : play::LookAtGame().items) {
            // Speech is told from other labels by its opening quote; the substr drops the quote at
            // each end.
            if (item.inPopUp && item.label.starts_with('"')) {
                texts.push_back(item.label.substr(1, item.label.size() - 2));
            }
        }
        PopUpsManager::RemovePopUp();
    }
    return texts;
}

OnlineTest::Texts OnlineTest::TakeHits(const std::vector<const char*>& members) {
    Texts hits;
    for (const std::string& line : device->TakeAnalyticsHits()) {
        const auto hit = nlohmann::json::parse(line);
        std::string joined;
        for (const char* member : members) {
            if (hit.contains(member)) {
                // Strings are joined bare and other values as JSON, so label "first" and
                // milliseconds 2000 become "first|2000". A hit with none of the members adds no
                // entry, which lets a test ignore unrelated hits.
                joined += (joined.empty() ? "" : "|") +
                          (hit[member].is_string() ? hit[member].get<std::string>() : hit[member].dump());
            }
        }
        if (!joined.empty()) {
            hits.push_back(joined);
        }
    }
    return hits;
}

} // namespace wickerlore
