/*
 * Keeps the shared services of a run in one `Services` object and hands out references to its
 * members. Attach fills it in order of need: the profile goes into the metrics, the display engine
 * provides the stage, and the layers need both stage and metrics. Before that the device, engine
 * and layer pointers are null, and their accessors dereference them unchecked. On a change of
 * window size, FollowWindowSize measures again and passes the new scale to the layers, the text
 * and the assets.
 */
#include "core/App.h"

#include "core/AppEventDispatcher.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/DeviceInfo.h"
#include "core/RunLocal.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/Engine.h"
#include "platform/Device.h"
#include "platform/Window.h"
#include "utils/Random.h"

namespace wickerlore::App {
namespace {

// Before Attach the random generator is seeded with 0. The theme has a default from the start, so
// CurrentTheme can be read before SetCurrentTheme is called.
struct Services {
    platform::Device* device = nullptr;
    LaunchSettings launch;
    Mode mode = buildMode;
    wickerlore::Random random{0};
    DeviceProfile profile;
    ScreenMetrics metrics;
    const ThemeRecord* theme = &ThemeNamed(defaultTheme);
    std::unique_ptr<engine::Engine> displayEngine;
    engine::Juggler juggler;
    std::shared_ptr<engine::Sprite> stageLayer;
    std::shared_ptr<engine::Sprite> popUpsLayer;
    /// The layers scaled for the screen, which follow it when the window's size changes.
    std::vector<std::weak_ptr<engine::DisplayObject>> screenLayers;
};

Services& Shared() {
    return RunLocal<Services>();
}

std::shared_ptr<engine::Sprite> AddLayer() {
    auto layer = Stage().Add<engine::Sprite>();
    ScaleForScreen(layer);
    return layer;
}

} // namespace

void Attach(platform::Device& device, const LaunchSettings& settings) {
    Services& services = Shared();
    services.device = &device;
    services.launch = settings;
    services.mode = ModeNamed(settings.modeName);
    services.random = wickerlore::Random(settings.seed);
    services.profile = DeviceInfo::GetDeviceInfo(device.facts, services.mode);
    const platform::PixelSize size = device.window.Size();
    services.metrics = ScreenSizer::Measure(size.width, size.height, services.profile);
    services.displayEngine = std::make_unique<engine::Engine>(device);
    services.stageLayer = AddLayer();
    // Added after the stage layer, and so shown above it.
    services.popUpsLayer = AddLayer();
}

const LaunchSettings& Launch() {
    return Shared().launch;
}

Mode CurrentMode() {
    return Shared().mode;
}

platform::Device& Device() {
    return *Shared().device;
}

wickerlore::Random& Random() {
    return Shared().random;
}

const DeviceProfile& Profile() {
    return Shared().profile;
}

const ScreenMetrics& Metrics() {
    return Shared().metrics;
}

AppState& State() {
    return RunLocal<AppState>();
}

AppEventDispatcher& Events() {
    return RunLocal<AppEventDispatcher>();
}

engine::Engine& DisplayEngine() {
    return *Shared().displayEngine;
}

engine::Stage& Stage() {
    return DisplayEngine().GetStage();
}

engine::Juggler& Juggler() {
    return Shared().juggler;
}

engine::Sprite& StageLayer() {
    return *Shared().stageLayer;
}

engine::Sprite& PopUpsLayer() {
    return *Shared().popUpsLayer;
}

const ThemeRecord& CurrentTheme() {
    return *Shared().theme;
}

void SetCurrentTheme(std::string_view name) {
    Shared().theme = &ThemeNamed(name);
    DisplayEngine().SetBackgroundColor(CurrentTheme().darkColor);
}

void StartRendering() {
    DisplayEngine().Start();
}

void ScaleForScreen(const std::shared_ptr<engine::DisplayObject>& layer) {
    layer->SetScale(Metrics().scaleUpFactor);
    // Held weakly, so the list does not keep a discarded layer alive. Add a layer once: with a
    // second entry, a change of factor from 2 to 3 would take it to 3 and then to 4.5.
    Shared().screenLayers.emplace_back(layer);
}

void FollowWindowSize() {
    Services& services = Shared();
    // The old factor and folder are copied first, because the new metrics overwrite them.
    const double oldFactor = services.metrics.scaleUpFactor;
    const std::string oldFolder = services.metrics.contentFolder;
    const platform::PixelSize size = services.device->window.Size();
    services.metrics = ScreenSizer::Resize(services.metrics, size.width, size.height, services.profile);
    const double newFactor = services.metrics.scaleUpFactor;
    DisplayEngine().OnResize();
    // A layer that is scaled otherwise for the moment, as in a tween, keeps its part of the screen's scale.
    std::erase_if(services.screenLayers, [](const auto& layer) { return layer.expired(); });
    for (const auto& held : services.screenLayers) {
        const auto layer = held.lock();
        const auto follow = [&](double scale) {
            // With a change from 2 to 3, a layer at 2 gets exactly 3, and one that a tween has at
            // 1 gets 1.5. The equal case skips the arithmetic, so repeated resizes leave no
            // rounding error in it.
            return scale == oldFactor ? newFactor : scale * newFactor / oldFactor;
        };
        layer->SetScaleX(follow(layer->ScaleX()));
        layer->SetScaleY(follow(layer->ScaleY()));
    }
    Text::SetPixelsPerUnit(newFactor);
    // A resize that stays within the same content folder loads no images again.
    if (services.metrics.contentFolder != oldFolder) {
        Assets::FollowContentScale(oldFolder);
    }
}

void StopRendering() {
    DisplayEngine().Stop();
}

} // namespace wickerlore::App
