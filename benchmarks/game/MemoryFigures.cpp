/*
 * Runs three workloads one after another, each in a forked child, and prints their memory figures
 * as a table. A child sends its numbers back as text through a pipe, and a child that fails gives
 * an empty list, which becomes a failed row. The separate processes matter because a process's
 * peak never falls, so one workload would hide the next. The bare window's peak is taken off the
 * game's, which leaves what the game itself adds.
 */
#include "game/MemoryFigures.h"

#include "core/display/ScreenSizer.h"
#include "core/navigation/ScreenName.h"
#include "game/Setups.h"
#include "support/engine/EngineHarness.h"
#include "support/play/Player.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

namespace bench {
namespace {

using namespace wickerlore;
using play::Player;

constexpr double megabyte = 1024.0 * 1024.0;
constexpr double mostAboveBareWindow = 150;
constexpr double mostGrowthOverSevenHours = 5;
constexpr double hour = 60 * 60;
constexpr const char* rowFormat = "{:<44} {:>9}  {}\n";

// The highest resident size since the process began, which Linux gives in units of 1,024 bytes:
// 204,800 of them are 200 MB.
double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) * 1024 / megabyte;
}

// What is resident now, which unlike the peak can also fall. The second field of statm counts
// pages: 25,600 pages of 4,096 bytes are 100 MB. The first is read only to get to it.
double ResidentMegabytes() {
    long pages = 0;
    long resident = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / megabyte;
}

/// Runs `work` in a child process and gives the figures that it writes, or none if it failed.
std::vector<double> InChild(const std::function<std::vector<double>()>& work) {
    int pipe[2];
    if (::pipe(pipe) != 0) {
        return {};
    }
    const pid_t child = fork();
    if (child == 0) {
        ::close(pipe[0]);
        std::string text;
        for (const double figure : work()) {
            text += fmt::format("{} ", figure);
        }
        const bool written = ::write(pipe[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
        // Leaves without the parent's exit handlers and without flushing the copied stdio buffers,
        // which could print the parent's pending output twice.
        _exit(written ? 0 : 1);
    }
    ::close(pipe[1]);
    std::string text;
    char buffer[256];
    // Reading ends only when no write end is open, which is why the parent has closed its own
    // above. It reads to the end before it waits for the child, so the child can't get stuck on a
    // full pipe.
    for (ssize_t got = 0; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<double> figures;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        // Each figure is followed by one space, which the extra 1 steps over. In "12.5 80 " the
        // first number uses 4 characters, so the next starts at 5, and after it the position is 8,
        // the end of the text.
        for (std::size_t at = 0; at < text.size();) {
            std::size_t used = 0;
            figures.push_back(std::stod(text.substr(at), &used));
            at += used + 1;
        }
    }
    return figures;
}

/// The whole game with drawing on: busy play on the first hero, every side screen once, and every hero.
std::vector<double> PeakOfTheGame() {
    Player player(Busy(1000), ScreenOptions());
    player.SetDrawing(true);
    for (int tap = 0; tap < 300; ++tap) {
        player.TapScene();
        player.Wait(Player::frameSeconds);
    }
    for (const ScreenName screen :
         {ScreenName::TreasureShop, ScreenName::BookOfBrells, ScreenName::Milestones,
          ScreenName::CardCollection, ScreenName::MoreOptions, ScreenName::Game}) {
        player.Open(screen);
        player.Wait(2);
    }
    player.Quit();
    // Quitting first doesn't lower the figure, since the peak covers the whole life of the
    // process.
    return {PeakMegabytes()};
}

// Draws one frame at the game's screen size, so that the memory of the window and its graphics
// context is in this figure and drops out when it is subtracted.
std::vector<double> PeakOfABareWindow() {
    engine::EngineHarness harness(640, 1136);
    harness.GetEngine().RequireRedraw();
    harness.GetEngine().Draw();
    harness.GetEngine().FinishDrawing();
    return {PeakMegabytes()};
}

/// Eight hours of play, ten taps a second, without drawing. Gives the memory after the first hour and the
/// last.
std::vector<double> EightHours() {
    Player player(Busy(), ScreenOptions());
    std::vector<double> figures;
    for (int hours = 1; hours <= 8; ++hours) {
        // About 36,000 rounds make an hour, played as fast as the machine can.
        for (double seconds = 0; seconds < hour; seconds += 0.1) {
            player.Tap(ScenePoint());
            player.Wait(Player::frameSeconds);
        }
        // The first reading comes after an hour, so what the game loads and keeps early on doesn't
        // count as growth.
        if (hours == 1 || hours == 8) {
            figures.push_back(ResidentMegabytes());
        }
    }
    player.Quit();
    return figures;
}

// A row without a figure counts as missed whatever `met` says. A figure of 151.2 against "at most
// 150" prints with MISSED after the target.
bool Row(const std::string& name, std::optional<double> figure, const std::string& target, bool met) {
    fmt::print(rowFormat, name, figure ? fmt::format("{:.1f}", *figure) : "failed",
               target + (met && figure ? "" : "  MISSED"));
    return met && figure;
}

} // namespace

bool MeasureAndReportMemory() {
    const std::vector<double> bare = InChild(PeakOfABareWindow);
    const std::vector<double> game = InChild(PeakOfTheGame);
    const std::vector<double> hours = InChild(EightHours);

    fmt::print(rowFormat, "memory", "MB", "target");
    // This row has no target, so only a failed child can miss it.
    bool met = Row("peak, a bare window with its GL context",
                   bare.empty() ? std::nullopt : std::optional(bare[0]), "", true);
    std::optional<double> above;
    if (!bare.empty() && !game.empty()) {
        above = game[0] - bare[0];
    }
    // Row stands before `met` so that it runs, and prints, even when an earlier row has missed.
    // The other way round, && would skip it.
    met = Row("peak of the game, above the bare window", above,
              fmt::format("at most {:.0f}", mostAboveBareWindow), above && *above <= mostAboveBareWindow) &&
          met;
    std::optional<double> growth;
    // Growth needs both readings, the first hour's and the eighth's. A failed child gives none,
    // and the row then shows as failed.
    if (hours.size() == 2) {
        growth = hours[1] - hours[0];
    }
    met = Row("growth from the first to the eighth hour", growth,
              fmt::format("under {:.0f}", mostGrowthOverSevenHours),
              growth && *growth < mostGrowthOverSevenHours) &&
          met;
    fmt::print("\n");
    return met;
}

} // namespace bench
