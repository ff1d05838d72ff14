// Starts the game again and again on one data folder, and kills it each time in the middle of a save.
#include "core/AppState.h"
#include "player/UserData.h"
#include "support/platform/TemporaryFolder.h"
#include "support/play/Player.h"
#include "utils/Random.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

namespace wickerlore::play {
namespace {

using std::chrono::steady_clock;

/// Shared between the game's process and the killer's. Saves are numbered from 1.
struct Ledger {
    std::atomic<int> loaded;
    std::atomic<int> begun;
    std::atomic<int> finished;
    std::atomic<steady_clock::duration> lastSaveTook;
};

/// Spans a changing number of the store's pages, so that a save made of two cannot pass for either.
std::string FillerFor(int number) {
    constexpr std::size_t step = 7000;
    return '"' + std::string(step * (number % 5), static_cast<char>('a' + number % 26)) + '"';
}

void Stamp(AppVars& vars, int number) {
    vars.magicScrolls = number;
    vars.unknownKeys["filler"] = FillerFor(number);
}

/// Gives the number of the save that the game has started from. The game itself may have changed anything
/// else since: a start can finish a chapter, which pays gems.
int CheckLoadedSave(const Player& player, const Ledger& ledger) {
    const AppVars& vars = player.Vars();
    const int number = static_cast<int>(vars.magicScrolls);
    if (App::State().saveDataWasCorrupt || !vars.unknownKeys.contains("filler")) {
        throw std::runtime_error("The save was lost, and made up for.");
    }
    if (number != ledger.finished && number != ledger.begun) {
        throw std::runtime_error(
            fmt::format("Save {} came back after a kill during save {}.", number, ledger.begun.load()));
    }
    if (vars.unknownKeys.at("filler") != FillerFor(number)) {
        throw std::runtime_error("The save is a mixture of two.");
    }
    return number;
}

[[noreturn]] void SaveForEver(const DriverOptions& options, const UserStructure* firstSave, Ledger& ledger) {
    try {
        Player player = firstSave != nullptr ? Player(*firstSave, options) : Player(options);
        ledger.finished = ledger.begun = CheckLoadedSave(player, ledger);
        ledger.loaded = ledger.finished.load();
        for (;;) {
            Stamp(UserData::User().appVars, ledger.begun + 1);
            const auto start = steady_clock::now();
            ++ledger.begun;
            player.Deactivate();
            ledger.lastSaveTook = steady_clock::now() - start;
            ++ledger.finished;
            player.Activate();
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
    }
    std::_Exit(1);
}

class Killer {
public:
    /// Starts the game, waits until it has checked what it loaded and saved once, and kills it at a random
    /// moment of the saves that follow.
    void StartAndKill() {
        constexpr int notYet = -1;
        const int lastBegun = _ledger.begun;
        _ledger.loaded = notYet;
        const pid_t game = Start();
        while (_ledger.loaded == notYet || _ledger.finished == _ledger.loaded) {
            if (waitpid(game, nullptr, WNOHANG) != 0) {
                throw std::runtime_error(fmt::format("The start after kill {} failed.", _kills));
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (std::exchange(_lastKillHitSave, false)) {
            ++(_ledger.loaded == lastBegun ? _newSaveKept : _previousSaveKept);
        }
        std::this_thread::sleep_for(_ledger.lastSaveTook.load() * _random.Next());
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        ++_kills;
        _lastKillHitSave = _ledger.begun != _ledger.finished;
    }

    /// Of the kills that fell inside a save, those whose next start has been checked.
    [[nodiscard]] int KillsSurvived() const { return _newSaveKept + _previousSaveKept; }

    [[nodiscard]] std::string Report() const {
        return fmt::format("{} kills in the middle of a save: {} left the new save, {} the previous one.",
                           KillsSurvived(), _newSaveKept, _previousSaveKept);
    }

private:
    static Ledger& ShareLedger() {
        void* memory =
            mmap(nullptr, sizeof(Ledger), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::runtime_error("There is no memory to share.");
        }
        return *new (memory) Ledger{};
    }

    /// This process never runs the game, so it has no threads and may fork.
    pid_t Start() {
        const pid_t game = fork();
        if (game < 0) {
            throw std::runtime_error("There is no process for the game.");
        }
        if (game == 0) {
            UserStructure save = ReturningPlayer();
            Stamp(save.appVars, 0);
            DriverOptions options;
            options.device.launch.size = {320, 480};
            options.device.launch.dataFolder = _folder.Path();
            SaveForEver(options, _kills == 0 ? &save : nullptr, _ledger);
        }
        return game;
    }

    platform::headless::TemporaryFolder _folder;
    Ledger& _ledger = ShareLedger();
    Random _random{1};
    int _kills = 0;
    bool _lastKillHitSave = false;
    int _newSaveKept = 0;
    int _previousSaveKept = 0;
};

} // namespace
} // namespace wickerlore::play

int main(int argc, char** argv) try {
    int kills = 10;
    CLI::App parser("Kills Wickerlore in the middle of saving, and checks what the next start finds.");
    parser.add_option("--kills", kills, "How many kills must fall inside a save");
    CLI11_PARSE(parser, argc, argv);

    wickerlore::play::Killer killer;
    while (killer.KillsSurvived() < kills) {
        killer.StartAndKill();
    }
    std::cout << killer.Report() << '\n';
    return 0;
} catch (const std::exception& error) {
    std::cerr << "kill-while-saving: " << error.what() << '\n';
    return 1;
}
