/*
 * Plays a run of random games, one seed after another, and turns what went wrong into printed
 * findings and an exit code. A game alternates random actions with state checks, and at intervals
 * also has to find a way back to earning. An exception thrown during play is that game's finding,
 * and the run goes on with the next seed. One record of sightings is shared by the games, so the
 * closing report covers the whole run.
 */
#include "endurance/monkey/Invariants.h"
#include "endurance/monkey/Monkey.h"
#include "endurance/monkey/Sightings.h"
#include "endurance/monkey/Starts.h"
#include "endurance/monkey/WayBack.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <iostream>

namespace wickerlore::monkey {
namespace {

constexpr int actionsBetweenWayBacks = 500;

struct Options {
    std::uint64_t firstSeed = 1;
    std::uint64_t games = 3;
    int actions = 5000;
    bool mustReachEverything = false;
};

void ReportFinding(const std::exception& finding, World& world, const Monkey& monkey) {
    std::cout << "FINDING: " << finding.what() << "\nThe monkey's last actions:\n" << monkey.Diary();
    // The screen can be described only while the game runs; a finding may come when it has already
    // quit.
    if (world.Game().IsRunning()) {
        std::cout << play::Describe(world.Game().Look()) << std::endl;
    }
}

/// The seed decides everything about the game, so that `--seed N --games 1` plays it again.
bool PlayGame(std::uint64_t seed, int actions, Sightings& sightings) {
    const Start start = AllOf<Start>().at(seed % AllOf<Start>().size());
    // Seeds divisible by 4 play online, so the default seeds 1, 2 and 3 all play offline.
    const Network network = seed % 4 == 0 ? Network::AccountService : Network::None;
    Dice dice(seed);
    const play::DriverOptions launch = RollLaunch(start, dice);
    std::cout << fmt::format("Seed {}: {}, mode {}{}", seed, ToText(start), launch.mode,
                             network == Network::None ? "" : ", online")
              << std::endl;

    // The world is built outside the try block, so a failed launch is not counted as a finding: it
    // leaves through main and ends the whole run.
    World world(launch, network);
    Monkey monkey(world, dice, sightings);
    int done = 0;
    try {
        while (done < actions) {
            monkey.Act();
            CheckState();
            // With 1200 actions the longer check runs after 500, 1000 and 1200, so the end of a
            // game is covered even when it is no multiple of 500.
            if (++done % actionsBetweenWayBacks == 0 || done == actions) {
                monkey.LetGo();
                FindWayBackToEarning(world, dice);
                CheckNames(world.Game());
            }
        }
        world.Game().Quit();
        return true;
    } catch (const std::exception& finding) {
        std::cout << fmt::format("Seed {}, after {} actions. ", seed, done);
        ReportFinding(finding, world, monkey);
        return false;
    }
}

bool PlayGames(const Options& options) {
    Sightings sightings;
    int findings = 0;
    for (std::uint64_t game = 0; game < options.games; ++game) {
        findings += PlayGame(options.firstSeed + game, options.actions, sightings) ? 0 : 1;
    }
    std::cout << sightings.Report()
              << fmt::format("Never reached: [{}]\n{} games of {} actions, {} findings\n",
                             fmt::join(sightings.Unreached(), ", "), options.games, options.actions,
                             findings);
    return findings == 0 && (!options.mustReachEverything || sightings.Unreached().empty());
}

} // namespace
} // namespace wickerlore::monkey

// A function try block, so that an exception from outside a game also ends with exit code 1. The
// parse macro returns from here itself on bad arguments or a request for help.
int main(int argc, char** argv) try {
    wickerlore::monkey::Options options;
    CLI::App parser("Plays Wickerlore at random and reports whatever must never happen.");
    parser.add_option("--seed", options.firstSeed, "The first game's seed; the others count on from it");
    parser.add_option("--games", options.games, "They take turns at a new, a mid-game and an end-game save");
    parser.add_option("--actions", options.actions, "In each game");
    parser.add_flag("--reach-everything", options.mustReachEverything,
                    "Fail unless every screen and state was reached");
    CLI11_PARSE(parser, argc, argv);
    return PlayGames(options) ? 0 : 1;
} catch (const std::exception& error) {
    std::cerr << "monkey: " << error.what() << '\n';
    return 1;
}
