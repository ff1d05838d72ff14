#include "game/ResizeMeasures.h"

#include "core/App.h"
#include "engine/Engine.h"
#include "game/Setups.h"
#include "support/play/Player.h"

#include <array>
#include <optional>

namespace bench {
namespace {

using wickerlore::App::DisplayEngine;
using wickerlore::play::Player;

constexpr const char* ordinaryFrameName = "income on the main screen: update and draw";
using Sizes = std::array<platform::PixelSize, 2>;
/// Two sizes of the screen's shape that take the same pictures, and two that take different ones, whose
/// frame waits for all the pictures to load again.
constexpr Sizes sameSet{{{640, 1136}, {576, 1023}}};
constexpr Sizes otherSet{{{640, 1136}, {720, 1278}}};

/// Frames of play, the window taking the other one of `sizes` before each when there are any.
void Frames(benchmark::State& state, std::optional<Sizes> sizes) {
    Player player(Busy(), ScreenOptions());
    player.SetDrawing(true);
    player.Wait(1);
    std::size_t next = 1;
    for (auto _ : state) {
        if (sizes) {
            player.Resize((*sizes)[next]);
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
        {.name = ordinaryFrameName, .run = [](benchmark::State& state) { Frames(state, std::nullopt); }},
        {.name = "the frame that follows a resize",
         .run = [](benchmark::State& state) { Frames(state, sameSet); },
         .floor = ordinaryFrameName},
        {.name = "the frame that follows a resize to the other pictures",
         .run = [](benchmark::State& state) { Frames(state, otherSet); },
         .floor = ordinaryFrameName},
    };
}

} // namespace bench
