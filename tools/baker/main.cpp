/*
 * Turns the command line into a set of options, runs one bake with them and reports the outcome.
 * The defaults are filled in first, and CLI11 overwrites those that are given. Problems gathered
 * by the bake go to stderr one by one, while an exception ends the run with a single line; both
 * give a failing exit code.
 */
#include "baker/Bake.h"
#include "baker/sound/SoundReport.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <cstdlib>

int main(int argc, char** argv) try {
    baker::Options options{.content = "content",
                           .out = "build/assets",
                           .supplies = {.iconSet = BAKER_ICON_SET,
                                        .typeface = BAKER_TYPEFACE,
                                        .deviceFont = BAKER_DEVICE_FONT,
                                        .soundFont = BAKER_SOUND_FONT},
                           .revision = BAKER_REVISION};
    std::string scale;
    bool measure = false;

    CLI::App commandLine("Bakes the sources of Wickerlore's pictures, sounds and words into its asset tree.");
    commandLine.add_option("--content", options.content, "The folder of sources")->capture_default_str();
    commandLine.add_option("--out", options.out, "The asset tree")->capture_default_str();
    commandLine.add_option("--only", options.only, "Bake only sources whose path or name contains this");
    commandLine.add_option("--scale", scale, "Bake only this scale")->check(CLI::IsMember({"x2", "x4"}));
    commandLine.add_option("--sheets", options.sheets, "Write contact sheets into this folder");
    commandLine.add_flag("--measure", measure, "Print the length, loudness and peak of the baked sounds");
    // The macro returns from main by itself, for a bad argument as well as for --help, so nothing
    // below runs then.
    CLI11_PARSE(commandLine, argc, argv);
    if (!scale.empty()) {
        // IsMember has let through only x2 and x4, so whatever is not x2 is 4.
        options.scales = {scale == "x2" ? 2 : 4};
    }
    // Made absolute before the bake, so that later uses do not depend on the working directory.
    options.out = baker::fs::absolute(options.out).lexically_normal();

    const baker::BakeResult result = baker::Bake(options);
    for (const std::string& problem : result.problems) {
        fmt::print(stderr, "error: {}\n", problem);
    }
    if (measure) {
        fmt::print("{}", baker::ReportSounds(options));
    }
    fmt::print("{} of {} jobs were out of date\n", result.ran, result.jobs);
    return result.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
    fmt::print(stderr, "error: {}\n", failure.what());
    return EXIT_FAILURE;
}
