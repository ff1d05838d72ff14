/*
 * Shows the engine's statistics and, when a flag is set, a panel with the game's own state. Show
 * is the way in, and ShowAdvancedStats builds the panel and hands its refresh to the app clock.
 * Report composes the whole text anew at each refresh from App and the modules it asks, so nothing
 * is kept between calls. Its text is markup, which the field must be told to read as such.
 */
#include "app/DebugBox.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "core/timing/Clock.h"
#include "core/timing/GameJuggler.h"
#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "ui/graphics/Effects.h"
#include "ui/graphics/Filters.h"
#include "ui/graphics/Particles.h"
#include "utils/Maths.h"

#include <fmt/core.h>

namespace wickerlore::DebugBox {
namespace {

constexpr double boxSide = 120;

// The line break belongs to the line, so an empty entry leaves no gap: "Filters" with no contents
// adds nothing.
std::string LineUnlessEmpty(std::string_view label, const std::string& contents) {
    return contents.empty() ? "" : fmt::format("<br />{}: {}", label, contents);
}

std::string LastRequest() {
    const auto& call = App::State().debugBoxLastPelmoraAPICall;
    // A request still being fetched gives an empty string, which drops its line from the report. A
    // request "Load" in the state "Done" gives "Load - Done".
    return call && call->state != "Fetching..." ? call->requestName + " - " + call->state : "";
}

std::string Report() {
    const ScreenMetrics& metrics = App::Metrics();
    const AppState& state = App::State();
    const bool isSoftware = App::DisplayEngine().IsSoftwareRenderer();
    // These lines are present in every report; those added below appear only when they have
    // contents.
    return fmt::format("Scale: {} (assets {})<br />Analytics: {}<br />Ads: {} (video showing: {})<br />{} "
                       "{}x{} ({}x{})<br />{}",
                       Maths::round2Decimal(metrics.scaleUpFactor, 2), metrics.contentFolder,
                       state.analyticsSupported, state.adsSupported, state.rewardedVideoAdShowing,
                       App::fixedOrientation, metrics.scaledWidth, metrics.scaledHeight,
                       Maths::round2Decimal(metrics.maxWidth, 2), Maths::round2Decimal(metrics.maxHeight, 2),
                       isSoftware ? R"(<FONT COLOR="#FF0000">Rendering Mode: software</FONT>)"
                                  : "Rendering Mode: GPU") +
           LineUnlessEmpty("Timed items", GameJuggler::GetGameJugglerContentsDebugDisplay()) +
           LineUnlessEmpty("Particles", Particles::GetParticlesDebugDisplay()) +
           LineUnlessEmpty("Filters", Filters::GetFiltersDebugDisplay()) +
           LineUnlessEmpty("Effects", Effects::GetEffectsDebugDisplay()) +
           LineUnlessEmpty("Last request", LastRequest());
}

void ShowAdvancedStats() {
    const auto layer = App::Stage().Add<engine::Sprite>();
    App::ScaleForScreen(layer);
    // The panel lies over the stage, so it must not take the touches meant for what is under it.
    layer->SetTouchable(false);
    // The background is added before the text, so it is drawn beneath it, and only the background
    // is half transparent.
    layer->Add<engine::Quad>(boxSide, boxSide, engine::black)->SetAlpha(0.5);
    // The first report fills the field at once, without waiting for the clock.
    const auto field = Text::CreateTextField({.text = Report(),
                                              .width = boxSide,
                                              .height = boxSide,
                                              .color = App::CurrentTheme().lightestColor,
                                              .horizontalAlign = HorizontalAlign::Left,
                                              .verticalAlign = VerticalAlign::Top,
                                              .isHtmlText = true});
    layer->AddChild(field);
    // The callback holds a plain pointer, so it does not keep the field alive by itself. It is
    // passed through the field's own Guard for that reason.
    App::AppClock().AddClockFunction("DebugBox", 1,
                                     field->Guard([text = field.get()] { text->SetText(Report()); }));
}

} // namespace

void Show() {
    App::DisplayEngine().ShowStats(true);
    // The engine's statistics show in either case; this flag governs only the panel.
    if (App::showDebugBoxAdvancedStats) {
        ShowAdvancedStats();
    }
}

} // namespace wickerlore::DebugBox
