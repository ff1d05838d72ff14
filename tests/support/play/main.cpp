/*
 * Runs one driver as a command-line program: the options shape its start, then each input line is
 * a command that gets one line of JSON back. The session lasts until a command quits or the input
 * ends. An exception ends it with a message on standard error and exit code 1.
 */
#include "platform/desktop/disk/DataFolder.h"
#include "support/play/Commands.h"
#include "support/play/Driver.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <iterator>

namespace {

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the save text byte for byte, with no translation of line ends.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

void AnswerCommands(wickerlore::play::Driver& driver) {
    for (std::string line; std::getline(std::cin, line);) {
        const wickerlore::play::Answer answer = RunCommand(driver, line);
        // The flush matters: a program that waits for this answer before it sends its next command
        // would otherwise hang on a buffered line.
        std::cout << answer.json << std::endl;
        if (answer.hasQuit) {
            return;
        }
    }
    // Reached only when the input ends without a quitting command, so the driver is not told to
    // quit twice.
    driver.Quit();
}

} // namespace

int main(int argc, char** argv) try {
    platform::desktop::KeepNewFilesPrivate();
    wickerlore::play::DriverOptions options{.device = {.echoLog = true}};
    std::string saveFile;
    bool noAds = false;

    CLI::App parser("Plays Wickerlore without a display: one command a line in, one line of JSON out.");
    platform::desktop::DeclareLaunchOptions(parser, options.device.launch);
    parser.add_option("--save", saveFile, "Store this file as the save text before starting")
        ->check(CLI::ExistingFile);
    parser.add_option("--clock", options.device.clockSeconds,
                      "The device clock at start, in seconds of Unix time");
    parser.add_option("--seed", options.seed, "The seed of the random source");
    parser.add_option("--mode", options.mode, "Release, Debug, Test or \"Capture All Cards\"");
    parser.add_flag("--no-ads", noAds, "The device has no advertising service");
    // A value here means that the program ends now with that code, before any driver starts.
    if (const auto exitCode = platform::desktop::ParseCommandLine(parser, argc, argv)) {
        return *exitCode;
    }
    options.device.hasAdvertising = !noAds;
    if (!saveFile.empty()) {
        options.saveText = ReadFile(saveFile);
    }

    wickerlore::play::Driver driver(options);
    AnswerCommands(driver);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "playtest: " << error.what() << '\n';
    return 1;
}
