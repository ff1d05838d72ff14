#include "game/ResizeMeasures.h"

#include "core/App.h"
#include "engine/Engine.h"
#include "game/Setups.h"
#include "support/play/Player.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>

namespace bench {
namespace {

using wickerlore::App::DisplayEngine;
using wickerlore::play::Player;

constexpr const char* ordinaryFrameName = "income on the main screen: update and draw";
using Sizes = std::array<platform::PixelSize, 2>;
/// Two sizes of the screen's shape that take the same pictures, and two that take different ones.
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

/// As in the game, the pictures of the other set load in the background while frames go on: each iteration
/// is the longest frame from a resize until they are all in.
void FramesUntilReloaded(benchmark::State& state) {
    Player player(Busy(), ScreenOptions());
    player.SetDrawing(true);
    player.Wait(1);
    player.SetLoadsLag(true);
    // Far more than a reload takes; only a fault would reach it.
    constexpr int mostFrames = 3000;
    std::size_t next = 1;
    for (auto _ : state) {
        std::chrono::duration<double> longest{0};
        const auto frame = [&] {
            const auto started = std::chrono::steady_clock::now();
            player.Wait(Player::frameSeconds);
            DisplayEngine().FinishDrawing();
            longest =
                std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - started);
        };
        const auto started = std::chrono::steady_clock::now();
        player.Resize(otherSet[next]);
        next = 1 - next;
        longest = std::chrono::steady_clock::now() - started;
        frame();
        for (int count = 0; DisplayEngine().Assets().IsLoading() && count < mostFrames; ++count) {
            frame();
        }
        state.SetIterationTime(longest.count());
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
        {.name = "the longest frame of a resize to the other pictures",
         .run = FramesUntilReloaded,
         .floor = ordinaryFrameName,
         .manualTime = true},
    };
}

} // namespace bench
