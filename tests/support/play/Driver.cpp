/*
 * Steps the game through frames on a simulated clock and hands it input and notices as the
 * platform would. Waits, taps and drags are all built on `Frame`, which moves the device on,
 * updates the engine and, if wanted, draws and takes timings. Input goes straight to the
 * application object, so after `Quit` or `Kill` a `Restart` must come first. The device outlives
 * each application, which is how a restarted game finds the earlier run's store.
 */
#include "support/play/Driver.h"

#include "app/Application.h"
#include "core/UFS.h"
#include "core/display/Scale.h"
#include "engine/Engine.h"
#include "model/save/SaveText.h"
#include "platform/Device.h"
#include "platform/ImageCodec.h"
#include "platform/Storage.h"
#include "player/UserData.h"
#include "utils/Maths.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>

namespace wickerlore::play {
namespace {

/// Timings stop being kept beyond this many frames, so that a run of days takes no more memory than an hour.
constexpr std::size_t mostSamples = 20'000;

// Measures real time, not the simulated clock that the game sees.
template <typename Work>
double Milliseconds(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Once the list is full, later values are dropped until `TakeMedian` empties it; the frame counts
// go on regardless.
void Sample(std::vector<double>& samples, double value) {
    if (samples.size() < mostSamples) {
        samples.push_back(value);
    }
}

// Empties the list for the next period. An even count gives the upper of the two middle values: 1,
// 2, 3, 4 gives 3. No samples give 0.
double TakeMedian(std::vector<double>& samples) {
    std::vector<double> taken = std::exchange(samples, {});
    std::ranges::sort(taken);
    return taken.empty() ? 0 : taken[taken.size() / 2];
}

// Rounded, because 1/30 has no exact binary form and cutting off the quotient could lose a frame.
// Half a second is 15 frames.
std::int64_t FramesIn(double seconds) {
    return Maths::ToInt64(Maths::Round(seconds / Driver::frameSeconds));
}

} // namespace

// The device is built from `_options`, as `options` has been moved from by then; this relies on
// `_options` being declared before `_device`.
Driver::Driver(DriverOptions options) : _options(std::move(options)), _device(_options.device) {
    // Stored and flushed before `Start`, so that the application finds the save from its first
    // moment.
    if (_options.saveText) {
        const auto store = _device.Get().storage.Open("SaveData");
        store->Set("user", {.kind = _options.saveKind, .bytes = *_options.saveText});
        if (!store->Flush()) {
            throw std::runtime_error("The prepared save could not be stored.");
        }
    }
    Start();
}

// Defined here because the header only declares `Application`, and the unique_ptr needs the whole
// type to delete it. No exit notice is given.
Driver::~Driver() = default;

void Driver::Start() {
    _isActive = true;
    _application = std::make_unique<Application>(
        _device.Get(),
        LaunchSettings{.modeName = _options.mode,
                       .accountHost = _options.device.launch.accountHost.value_or(App::defaultAccountHost),
                       .seed = _options.seed++});
}

void Driver::Frame() {
    if (_device.RequestsInFlight() > 0) {
        _device.WaitForNetwork(frameSeconds);
    }
    _device.Advance(frameSeconds);
    ++_frames;
    // Time has passed and the frame is counted, but an inactive game is neither updated nor drawn.
    if (!_isActive) {
        return;
    }
    engine::Engine& engine = App::DisplayEngine();
    // Finished before the update, so that what a frame shows does not depend on how fast the files
    // load.
    if (!_loadsLag) {
        engine.Assets().FinishLoading();
    }
    Sample(_updateMs, Milliseconds([&] { engine.Update(frameSeconds); }));
    if (!_drawing) {
        return;
    }
    bool drew = false;
    const double drawMs = Milliseconds([&] { drew = engine.Draw(); });
    // `Draw` may report that it drew nothing; such a frame stays out of the drawing medians.
    if (drew) {
        Sample(_drawMs, drawMs);
        Sample(_drawCalls, engine.Stats().drawCalls);
        ++_drawn;
    }
}

void Driver::Wait(double seconds) {
    for (std::int64_t frames = FramesIn(seconds); frames > 0; --frames) {
        Frame();
    }
}

void Driver::Touch(platform::TouchPhase phase, engine::Point at, int finger) {
    _application->OnTouch({.id = finger,
                           .phase = phase,
                           .x = Scale::GetRescaledValue(at.x),
                           .y = Scale::GetRescaledValue(at.y)});
}

void Driver::Tap(engine::Point at) {
    Touch(platform::TouchPhase::Began, at);
    Frame();
    Touch(platform::TouchPhase::Ended, at);
    Frame();
}

void Driver::Drag(engine::Point from, engine::Point to, double seconds) {
    // At least one frame, so that a drag of zero seconds still moves.
    const std::int64_t frames = std::max<std::int64_t>(FramesIn(seconds), 1);
    Touch(platform::TouchPhase::Began, from);
    for (std::int64_t frame = 1; frame <= frames; ++frame) {
        Frame();
        // The finger goes in equal steps: from y 100 to 40 in 0.1 seconds it is at 80, 60 and 40.
        // The last step is the target itself, so the release adds no jump.
        Touch(platform::TouchPhase::Moved,
              from + (to - from) * (static_cast<double>(frame) / static_cast<double>(frames)));
    }
    Touch(platform::TouchPhase::Ended, to);
    Frame();
}

void Driver::Wheel(engine::Point at, double notches) {
    _application->OnWheel(
        {.x = Scale::GetRescaledValue(at.x), .y = Scale::GetRescaledValue(at.y), .deltaY = notches});
}

void Driver::Type(std::string_view text) {
    _application->OnText(text);
}

void Driver::PressKey(platform::Key key) {
    _application->OnKey(key);
}

std::string Driver::Record() const {
    return UserData::SerializeUserData(UserData::User());
}

MissingNames Driver::Missing() const {
    const auto& assets = App::DisplayEngine().Assets().MissingNames();
    return {.assets = {assets.begin(), assets.end()}, .texts = UFS::MissingTexts()};
}

void Driver::Shot(const std::filesystem::path& file) {
    const auto png = _device.Get().images.EncodePng(App::DisplayEngine().CaptureScreen());
    std::ofstream out(file, std::ios::binary);
    // Flushed within the test, since an error in writing out the buffer would otherwise come up
    // only when the stream closes, where nobody sees it.
    if (!png || !(out << *png << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

FrameStats Driver::TakeStats() {
    const engine::EngineStats now = App::DisplayEngine().Stats();
    return {.frames = std::exchange(_frames, 0),
            .drawn = std::exchange(_drawn, 0),
            .drawCalls = TakeMedian(_drawCalls),
            .updateMs = TakeMedian(_updateMs),
            .drawMs = TakeMedian(_drawMs),
            .displayObjects = now.displayObjects,
            .textureBytes = now.textureBytes};
}

void Driver::Deactivate() {
    // The exchange passes the notice on only when the state changes, so a repeated call does
    // nothing; `Activate` mirrors it.
    if (std::exchange(_isActive, false)) {
        _application->OnDeactivate();
    }
}

void Driver::Activate() {
    if (!std::exchange(_isActive, true)) {
        _application->OnActivate();
    }
}

void Driver::Minimise(double seconds) {
    _application->OnHidden();
    // Goes round `Frame`, so these steps do not count in the stats. Part seconds are dropped: 2.9
    // gives two steps.
    for (std::int64_t second = Maths::ToInt64(std::floor(seconds)); second > 0; --second) {
        _device.Advance(1);
        App::DisplayEngine().Update(1);
    }
    _application->OnShown();
}

void Driver::Resize(platform::PixelSize size) {
    if (_device.ResizeWindow(size)) {
        _application->OnResize();
    }
}

void Driver::LoseContext() {
    _device.LoseContext();
    _application->OnContextCreated();
}

// Does nothing when no game runs. The exit notice comes before the requests are finished, so that
// those it sends are finished too.
void Driver::Quit() {
    if (_application) {
        _application->OnExit();
        _device.FinishRequests();
        Kill();
    }
}

void Driver::Kill() {
    // The application was built on the device's services, so it goes before they are restarted.
    _application.reset();
    _device.RestartServices();
}

// After `Kill` only the start is left to do. The prepared save is not put in again, so the game
// goes on from what the store holds.
void Driver::Restart() {
    Quit();
    Start();
}

} // namespace wickerlore::play
