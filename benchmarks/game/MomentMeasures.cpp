#include "game/MomentMeasures.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Translations.h"
#include "core/UFS.h"
#include "core/navigation/Navigation.h"
#include "engine/Engine.h"
#include "engine/display/DisplayObject.h"
#include "game/Setups.h"
#include "model/formulas/Yields.h"
#include "support/play/Player.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace bench {
namespace {

using namespace wickerlore;
using play::Player;

constexpr const char* openingName = "the frame that opens the battle pop-up";
constexpr const char* endingName = "the frame that ends a battle";
constexpr const char* sceneChangeName = "a scene change";
constexpr const char* buyingName = "a frame of buying in the upgrade list";

/// Each round times this many moments: every one takes seconds of play to set up.
constexpr int momentsPerRound = 2;
/// Enough for every fade and appear animation of a moment to have ended.
constexpr double settleSeconds = 2;

void Frame(Player& player) {
    player.Wait(Player::frameSeconds);
    App::DisplayEngine().FinishDrawing();
}

engine::Point CenterOf(const Player& player, std::string_view label) {
    const auto item = player.Find(label);
    if (!item) {
        throw std::runtime_error("Not on the screen: " + std::string(label) + ". " + player.Describe());
    }
    return item->shown.Center();
}

/// The finger goes down on the label, outside the timing; the frame in which it is lifted is timed.
void TimeRelease(benchmark::State& state, Player& player, engine::Point at) {
    player.Touch(platform::TouchPhase::Began, at);
    Frame(player);
    (void)player.TakeStats();
    player.Touch(platform::TouchPhase::Ended, at);
    state.ResumeTiming();
    Frame(player);
    state.PauseTiming();
}

/// Times the moments that `next` brings about, one an iteration, and reports the draw calls of the last.
/// `next` runs with the timing paused and resumes it only for the moment's own frame.
void TimeMoments(benchmark::State& state, Player& player, const std::function<void()>& next) {
    int drawCalls = 0;
    try {
        for (auto _ : state) {
            state.PauseTiming();
            next();
            drawCalls = static_cast<int>(player.TakeStats().drawCalls);
            state.ResumeTiming();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
    state.counters[drawCallsCounter] = drawCalls;
    player.Quit();
}

UserStructure Fighter() {
    UserStructure save = Busy();
    play::Hero(save).currentScene = Scene::Battles;
    return save;
}

const std::string& EasiestEnemy(const Player& player) {
    return App::EnemyText(App::SceneLines(player.Character().playerCharacter.ID, "Battles").front()).name;
}

void OpenList(Player& player) {
    player.TapOn("Open");
    player.Wait(1);
}

void OpenBattlePopUp(benchmark::State& state) {
    Player player(Fighter(), ScreenOptions());
    player.SetDrawing(true);
    TimeMoments(state, player, [&] {
        OpenList(player);
        TimeRelease(state, player, CenterOf(player, EasiestEnemy(player)));
        if (!App::State().showingPopUp) {
            throw std::runtime_error("The challenge did not show.");
        }
        player.Choose(UFS::Out("battle_cancel"));
        player.Wait(settleSeconds);
    });
}

/// From the challenge to the tap on "Give Up", after which the screen fades to black.
void FightAndGiveUp(Player& player) {
    OpenList(player);
    player.TapOn(EasiestEnemy(player));
    player.Choose(UFS::Out("battle_fight"));
    player.Wait(settleSeconds);
    player.TapOn("Give Up");
}

void EndBattle(benchmark::State& state) {
    Player player(Fighter(), ScreenOptions());
    player.SetDrawing(true);
    // The frame after the fade brings back the game and the enemy's word. Play runs on its own clock, so it
    // is the same frame every time.
    FightAndGiveUp(player);
    int framesToEnd = 1;
    for (; !App::State().showingPopUp; ++framesToEnd) {
        Frame(player);
    }
    player.DismissAll();
    player.Wait(settleSeconds);
    TimeMoments(state, player, [&] {
        FightAndGiveUp(player);
        for (int frame = 1; frame < framesToEnd; ++frame) {
            Frame(player);
        }
        (void)player.TakeStats();
        state.ResumeTiming();
        Frame(player);
        state.PauseTiming();
        if (!App::State().showingPopUp) {
            throw std::runtime_error("The battle's end did not show in its frame.");
        }
        player.DismissAll();
        player.Wait(settleSeconds);
    });
}

void ChangeScene(benchmark::State& state) {
    Player player(Busy(), ScreenOptions());
    player.SetDrawing(true);
    player.TapOn("Open");
    player.Wait(1);
    TimeMoments(state, player, [&] {
        TimeRelease(state, player, CenterOf(player, "icons/large/arrow-right"));
        player.Wait(settleSeconds);
    });
}

/// The first upgrade, bought level by level by a player with more than enough money for all of them.
void Buy(benchmark::State& state) {
    UserStructure save = Busy();
    CharacterVars& hero = play::Hero(save);
    hero.currencies.mainCurrency.SetValue(1e300);
    // Otherwise the money's title would show its pop-up over the list.
    hero.previousXAireNumberIndex = Yields::GetXAireIndex(hero);
    hero.XAiresReached.Insert(hero.previousXAireNumberIndex);
    save.appVars.highestMilestoneReached = hero.previousXAireNumberIndex;
    Player player(save, ScreenOptions());
    player.SetDrawing(true);
    player.TapOn("Open");
    player.Wait(1);
    const std::string first = App::SceneLines(player.Character().playerCharacter.ID, "Tap Upgrades").front();
    TimeMoments(state, player, [&] {
        TimeRelease(state, player, CenterOf(player, first));
        player.Wait(settleSeconds);
    });
}

} // namespace

std::vector<Measure> MomentMeasures() {
    constexpr double target = 10;
    return {
        {.name = openingName, .run = OpenBattlePopUp, .maxRatio = target, .iterations = momentsPerRound},
        {.name = endingName, .run = EndBattle, .maxRatio = target, .iterations = momentsPerRound},
        {.name = sceneChangeName, .run = ChangeScene, .maxRatio = target, .iterations = momentsPerRound},
        {.name = buyingName, .run = Buy, .maxRatio = target, .iterations = momentsPerRound},
    };
}

void ReportMomentsOnOneThread() {
    const std::string filter = fmt::format("--benchmark_filter=^({}|{}|{}|{}|{})(/|$)", floorName,
                                           openingName, endingName, sceneChangeName, buyingName);
    const std::string program = "/proc/self/exe";
    std::vector<std::string> arguments{program, std::string(forInformationArgument), filter};
    std::vector<std::string> environment{"LP_NUM_THREADS=0"};
    for (char** each = environ; *each != nullptr; ++each) {
        if (!std::string_view(*each).starts_with("LP_NUM_THREADS=")) {
            environment.emplace_back(*each);
        }
    }
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> result;
        for (std::string& text : texts) {
            result.push_back(text.data());
        }
        result.push_back(nullptr);
        return result;
    };
    auto argumentPointers = pointers(arguments);
    auto environmentPointers = pointers(environment);

    fmt::print("\nThe moments with the rasteriser on one thread (LP_NUM_THREADS=0), for information:\n");
    std::fflush(stdout);
    pid_t child = 0;
    int status = 0;
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, argumentPointers.data(),
                    environmentPointers.data()) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fmt::print("(the run on one thread failed)\n");
    }
}

} // namespace bench
