/*
 * Feeds command lines to the launch option parser and checks the values read, or the exit code and
 * the error line that a bad one gives.
 */
#include "platform/desktop/LaunchOptions.h"

#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

namespace platform::desktop {
namespace {

std::optional<int> Parse(std::vector<const char*> arguments, LaunchOptions& options) {
    // The program's name comes first, as in argv. An empty result means that the start can go on,
    // and a number is the exit code.
    arguments.insert(arguments.begin(), "wickerlore");
    CLI::App parser;
    DeclareLaunchOptions(parser, options);
    return ParseCommandLine(parser, static_cast<int>(arguments.size()), arguments.data());
}

TEST(LaunchOptions, AreRead) {
    LaunchOptions options;
    EXPECT_FALSE(
        Parse({"--size", "1080x2340", "--data-dir", "saves", "--account-host", "[::1]:8443"}, options));
    EXPECT_EQ(options.size, (PixelSize{1080, 2340}));
    EXPECT_EQ(options.dataFolder, "saves");
    EXPECT_EQ(options.accountHost, "[::1]:8443");
}

TEST(LaunchOptions, ABadOneGivesOneLineAndAFailure) {
    // Among these are a size without a height, a zero width, a height beyond a 32-bit int, hosts
    // with a path or a user in them, and port 65536, one above the highest.
    for (const auto& arguments : std::vector<std::vector<const char*>>{
             {"--size", "640"},
             {"--size", "0x1136"},
             {"--size", "640x99999999999"},
             {"--account-host", "a.example/elsewhere"},
             {"--account-host", "me@a.example"},
             {"--account-host", "a.example:65536"},
             {"--ca-file", "no-such-file.pem"},
             {"--mode", "Debug"},
         }) {
        LaunchOptions options;
        testing::internal::CaptureStderr();
        EXPECT_EQ(Parse(arguments, options), 2) << arguments[1];
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex("[^\n]+\n"));
    }
}

} // namespace
} // namespace platform::desktop
