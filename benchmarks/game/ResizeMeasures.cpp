#include "game/ResizeMeasures.h"

#include "core/App.h"
#include "engine/Engine.h"
#include "game/Setups.h"
#include "support/play/Player.h"

namespace bench {
namespace {

using wickerlore::App::DisplayEngine;
using wickerlore::play::Player;

constexpr const char* ordinaryFrameName = "income on the main screen: update and draw";
/// Two sizes of the screen's shape, on either side of nothing in particular.
constexpr platform::PixelSize sizes[] = {{640, 1136}, {720, 1278}};

/// Frames of play, the window taking the other size before each when `resizing`.
void Frames(benchmark::State& state, bool resizing) {
    Player player(Busy(), ScreenOptions());
    player.SetDrawing(true);
    player.Wait(1);
    std::size_t next = 1;
    for (auto _ : state) {
        if (resizing) {
            player.Resize(sizes[next]);
            next = 1 - next;
        }
        player.Wait(Player::frameSeconds);
        DisplayEngine().FinishDrawing();
    }
    player.Quit();
}

} // namespace

std::vector<Measure> ResizeMeasures() {
    return {
        {.name = ordinaryFrameName, .run = [](benchmark::State& state) { Frames(state, false); }},
        {.name = "the frame that follows a resize",
         .run = [](benchmark::State& state) { Frames(state, true); },
         .floor = ordinaryFrameName},
    };
}

} // namespace bench
