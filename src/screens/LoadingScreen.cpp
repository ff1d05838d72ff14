/*
 * Builds the startup screen in layers: background first, then a group holding the logo and the
 * progress bar, and last the messages if the settings bring some. The bar serves two independent
 * inputs: a repeating timer changes its top text, while UpdateProgressBar moves its value. Load
 * must have run before either of them, since it creates the bar.
 */
#include "screens/LoadingScreen.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Layout.h"
#include "core/display/Position.h"
#include "core/display/Scale.h"
#include "core/timing/GameJuggler.h"
#include "engine/display/Image.h"
#include "ui/widgets/EnhancedProgressBar.h"
#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore {
namespace {

// With five messages, a full round takes 20 seconds before the first one returns.
constexpr double secondsPerMessage = 4;

} // namespace

void LoadingScreen::Load(const std::optional<ScreenSettings>& settings) {
    const auto background = Assets::CreateImage("scenes/startup/book");
    background->SetBlendMode(engine::BlendMode::None);
    Scale::RescaleImageToScreenSize(*background);
    AddChild(background);
    AddLogoAndBar();
    // Messages start only after AddLogoAndBar, because the first one is written to the bar at
    // once. An empty list must not get through: ShowNextMessage indexes the list and takes a
    // remainder by its size.
    if (settings && !settings->messages.empty()) {
        StartMessages(settings->messages);
    }
}

void LoadingScreen::AddLogoAndBar() {
    const auto group = Layout::CreateLayoutContainer({.kind = LayoutKind::Vertical,
                                                      .gap = 20,
                                                      .horizontalAlign = HorizontalAlign::Center,
                                                      .verticalAlign = VerticalAlign::Center});
    const auto logo = Assets::CreateImage("loading/logo");
    group->AddChild(logo);
    // The bar takes its width from the logo, so the logo has to be created first.
    _progressBar =
        group->Add<EnhancedProgressBar>(EnhancedProgressBar::Properties{.width = logo->Width(),
                                                                        .height = 30,
                                                                        .maximum = 100,
                                                                        .style = ProgressBarStyle::Loading,
                                                                        .textColor = engine::white,
                                                                        .fontSizeMultiplier = 1.6});
    AddChild(group);
    // Anchored once both children are in, as the offset depends on the group's full height: a
    // group 200 high sits 50 above the centre.
    Position::AnchorTo(*group, Anchor::Center, {0, -group->Height() / 4});
}

void LoadingScreen::StartMessages(const std::vector<std::string>& messages) {
    _messages = messages;
    // Shuffles from the back: of three messages, the last slot swaps with one of slots 0 to 2,
    // then the middle with one of 0 to 1. Stopping at 1 also keeps the unsigned counter from
    // wrapping.
    for (std::size_t remaining = _messages.size(); remaining > 1; --remaining) {
        std::swap(_messages[remaining - 1], _messages[Maths::RandomIndex(App::Random(), remaining)]);
    }
    GameJuggler::RepeatCall("loadingScreenMessagesDelayedCall", secondsPerMessage,
                            Guard([this] { ShowNextMessage(); }));
    // Shows the first message right away, without relying on the timer.
    ShowNextMessage();
}

void LoadingScreen::ShowNextMessage() {
    _progressBar->SetTopText(_messages[_nextMessage]);
    // Wraps round to the start: after index 2 of three messages comes 0.
    _nextMessage = (_nextMessage + 1) % _messages.size();
}

void LoadingScreen::UpdateProgressBar(double percent) {
    // The bar never moves back: at 60, a report of 45 leaves it at 60.
    _progressBar->SetValue(std::max(_progressBar->Value(), percent));
}

} // namespace wickerlore
