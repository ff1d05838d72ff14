#include "game/GameMeasures.h"

#include "core/App.h"
#include "core/display/ScreenSizer.h"
#include "engine/Engine.h"
#include "game/Setups.h"
#include "model/OffsetNumber.h"
#include "model/formulas/Progression.h"
#include "model/formulas/Yields.h"
#include "model/save/SaveText.h"
#include "player/UserData.h"
#include "support/play/Player.h"

#include <fmt/format.h>

#include <cmath>
#include <filesystem>
#include <thread>

namespace bench {
namespace {

using namespace wickerlore;
using play::Player;

constexpr const char* realFrameName = "one frame of real time";
constexpr const char* busyName = "busy play: update and draw";
constexpr const char* quietFirstChapterName = "income, chapter 1: update and draw";
constexpr const char* launchName = "launch to first tap";
constexpr const char* bareLargestSaveName = "a bare write and sync of the largest record";
/// A tap every third frame is ten a second.
constexpr int framesPerTap = 3;
/// Ten seconds of play, the same frames in each income row: their draw calls change as tap objects come and
/// go, so rows that ran for a time would each measure a different mix of them.
constexpr int incomeFrames = 300;
/// The highest offset at which income pays. The next step, 3,000,024, is the top: there the money stays 1,
/// and the first payment makes the hero an Infinitillionaire and takes the money and the income away.
constexpr double highestPayingOffset = 2'999'718;
/// There, ten to this power leads the digit group with the longest name, "...quattuorquinquaginta...".
constexpr double longestNamedGroup = 1e147;

/// One frame of the game, drawn to completion when drawing is on.
void Frame(Player& player) {
    player.Wait(Player::frameSeconds);
    App::DisplayEngine().FinishDrawing();
}

/// Plays frames, tapping ten times a second, and reports the median draw calls of the drawn ones.
void Play(benchmark::State& state, Player& player, bool tapping) {
    for (int frame = 0; frame < 30; ++frame) {
        Frame(player);
    }
    (void)player.TakeStats();
    int frame = 0;
    for (auto _ : state) {
        if (tapping && frame % framesPerTap == 0) {
            player.Touch(platform::TouchPhase::Began, ScenePoint(), frame % 2);
        } else if (tapping && frame % framesPerTap == 1) {
            player.Touch(platform::TouchPhase::Ended, ScenePoint(), (frame - 1) % 2);
        }
        Frame(player);
        ++frame;
    }
    state.counters[drawCallsCounter] = player.TakeStats().drawCalls;
}

void BusyPlay(benchmark::State& state, bool drawing, const UserStructure& save, bool tapping = true) {
    Player player(save, ScreenOptions());
    player.SetDrawing(drawing);
    Play(state, player, tapping);
    player.Quit();
}

void ScrollUpgrades(benchmark::State& state) {
    Player player(Busy(), ScreenOptions());
    player.SetDrawing(true);
    player.TapOn("Open");
    player.Wait(1);
    const double top = 300;
    const double bottom = ScenePoint().y;
    player.Touch(platform::TouchPhase::Began, {160, bottom});
    int frame = 0;
    for (auto _ : state) {
        // Up and down over two seconds, so that the list keeps moving and never settles.
        const double phase = (frame++ % 60) / 30.0;
        const double y = phase < 1 ? bottom - (bottom - top) * phase : top + (bottom - top) * (phase - 1);
        player.Touch(platform::TouchPhase::Moved, {160, y});
        Frame(player);
    }
    player.Touch(platform::TouchPhase::Ended, {160, top});
    state.counters[drawCallsCounter] = player.TakeStats().drawCalls;
    player.Quit();
}

void RewardWithFireworks(benchmark::State& state) {
    Player player(ScreenOptions());
    player.SetDrawing(true);
    player.Choose("Accept Gifts");
    player.WaitFor("You have received");
    for (auto _ : state) {
        Frame(player);
    }
    state.counters[drawCallsCounter] = player.TakeStats().drawCalls;
    if (!player.Sees("You have received")) {
        state.SkipWithError("The reward pop-up closed while it was measured.");
    }
    player.Quit();
}

/// From the start of the game to its first tap on the scene, with the fixed waits passed in game time only.
void LaunchToFirstTap(benchmark::State& state, const UserStructure& save) {
    for (auto _ : state) {
        Player player(save, ScreenOptions());
        player.SetDrawing(true);
        player.Tap(ScenePoint());
        App::DisplayEngine().FinishDrawing();
        state.PauseTiming();
        player.Quit();
        state.ResumeTiming();
    }
}

/// The milestones, read and left alone on a device without videos, whose offer would shake now and then: once
/// the screen's animations are over, nothing moves, so nothing is drawn.
void StillScreen(benchmark::State& state) {
    play::DriverOptions options = ScreenOptions();
    options.device.hasAdvertising = false;
    Player player(play::UndisturbedPlayer(), options);
    player.Open(ScreenName::Milestones);
    player.SetDrawing(true);
    player.Wait(5);
    (void)player.TakeStats();
    for (auto _ : state) {
        Frame(player);
    }
    state.counters[drawnFramesCounter] = player.TakeStats().drawn;
    player.Quit();
}

UserStructure LateGame() {
    UserStructure save = Busy(1'000'000);
    for (const std::string& id : Data::PlayableCharacterIDs()) {
        CharacterVars& hero = play::Hero(save, id);
        hero.currencies.mainCurrency =
            OffsetNumber::Restore({.baseValue = 9.87654321e305, .offset = highestPayingOffset});
        for (int choice = 0; choice < 40; ++choice) {
            hero.choiceUpgrades[fmt::format("{}-Tap Upgrades-{}", id, choice)] = 1000 + choice;
        }
    }
    return save;
}

void Save(benchmark::State& state, const UserStructure& save) {
    Player player(save, ScreenOptions());
    for (auto _ : state) {
        UserData::SaveUserData();
    }
    player.Quit();
}

/// The same bytes as the record's save text, written to a new file and synced.
void WriteAndSync(benchmark::State& state, const UserStructure& save, const std::filesystem::path& folder) {
    bench::WriteAndSync(state, UserData::SerializeUserData(save), folder);
}

/// Beside the store, in the folder that the game saves to.
void WriteAndSyncBesideTheStore(benchmark::State& state, const UserStructure& save) {
    Player player(ScreenOptions());
    WriteAndSync(state, save, player.Device().DataFolder());
    player.Quit();
}

/// Chapter 1, half read, with its bar drawn as the last chapter's always full one is. While a fill is under a
/// fiftieth of the bar, its rounded ends are squeezed to under a quarter of their width and sampled as a
/// picture shown small, in a draw call of their own.
UserStructure FirstChapter() {
    UserStructure save = Busy(1);
    save.appVars.chapterExperience =
        std::floor(Progression::GetNextChapterExperienceRequired(save.appVars) / 2);
    return save;
}

/// Chapter 1,000,000 at the highest offset that pays, with the money and its income in the group with the
/// longest name. The hero has the title and the milestones that a player who got here has.
UserStructure LongestNames() {
    UserStructure save = Busy(1'000'000);
    CharacterVars& hero = play::Hero(save);
    hero.currencies.mainCurrency =
        OffsetNumber::Restore({.baseValue = longestNamedGroup, .offset = highestPayingOffset});
    // Otherwise the first payment would show the title's pop-up over the frame.
    hero.previousXAireNumberIndex = Yields::GetXAireIndex(hero);
    hero.XAiresReached.Insert(hero.previousXAireNumberIndex);
    save.appVars.highestMilestoneReached = hero.previousXAireNumberIndex;
    // One of the group a second, once multiplied, changes the shown figure every second, as in chapter 1.
    hero.statistics.income = longestNamedGroup / Yields::GetValueMultiplier(save.appVars, hero, Stat::Income);
    return save;
}

} // namespace

std::vector<Measure> GameMeasures() {
    const UserStructure busy = Busy();
    return {
        {.name = realFrameName,
         .run =
             [](benchmark::State& state) {
                 for (auto _ : state) {
                     std::this_thread::sleep_for(std::chrono::microseconds(33'333));
                 }
             }},
        {.name = busyName,
         .run = [busy](benchmark::State& state) { BusyPlay(state, true, busy); },
         .maxRatio = 5,
         .maxDrawCalls = 40},
        {.name = "busy play: update alone",
         .run = [busy](benchmark::State& state) { BusyPlay(state, false, busy); },
         .maxRatio = 1.0 / 3},
        {.name = "playtest without drawing",
         .run = [busy](benchmark::State& state) { BusyPlay(state, false, busy); },
         .floor = realFrameName,
         .maxRatio = 0.01},
        {.name = "upgrade list scrolling", .run = ScrollUpgrades, .maxRatio = 8},
        {.name = "a reward pop-up with fireworks", .run = RewardWithFireworks, .maxRatio = 8},
        {.name = quietFirstChapterName,
         .run = [](benchmark::State& state) { BusyPlay(state, true, FirstChapter(), false); },
         .floor = realFrameName,
         .iterations = incomeFrames},
        {.name = "income, chapter 1,000,000, longest names",
         .run = [](benchmark::State& state) { BusyPlay(state, true, LongestNames(), false); },
         .floor = quietFirstChapterName,
         .maxRatio = 1.1,
         .iterations = incomeFrames},
        {.name = "a screen on which nothing moves",
         .run = StillScreen,
         .floor = realFrameName,
         .maxDrawnFrames = 0},
        {.name = launchName,
         .run = [](benchmark::State& state) { LaunchToFirstTap(state, play::UndisturbedPlayer()); },
         .floor = realFrameName,
         .maxRatio = 30},
        {.name = "a bare write and sync of the save",
         .run =
             [](benchmark::State& state) {
                 WriteAndSync(state, LateGame(), std::filesystem::temp_directory_path());
             },
         .floor = realFrameName},
        {.name = "a save of a late-game record",
         .run = [](benchmark::State& state) { Save(state, LateGame()); },
         .floor = "a bare write and sync of the save",
         .maxRatio = 3},
        {.name = bareLargestSaveName,
         .run = [](benchmark::State& state) { WriteAndSyncBesideTheStore(state, play::LargestGame()); },
         .floor = realFrameName},
        {.name = "a save of the largest record that play makes",
         .run = [](benchmark::State& state) { Save(state, play::LargestGame()); },
         .floor = bareLargestSaveName,
         .maxRatio = 3},
        {.name = "launch to first tap, the largest record",
         .run = [](benchmark::State& state) { LaunchToFirstTap(state, play::LargestGame()); },
         .floor = launchName,
         .maxRatio = 1.5},
    };
}

} // namespace bench
