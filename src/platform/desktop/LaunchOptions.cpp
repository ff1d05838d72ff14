/*
 * Declares the command line on a CLI11 parser, checks the values and turns the outcome of the
 * parse into an exit code or none. The option callbacks write through a reference to the caller's
 * LaunchOptions, so that object must outlive the parse, and DeclareLaunchOptions has to run before
 * ParseCommandLine. A value that ParseSize or ParseHost refuses throws CLI::ValidationError, which
 * is a ParseError and so ends as one line on standard error.
 */
#include "platform/desktop/LaunchOptions.h"

#include "platform/desktop/LinuxSystem.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <regex>

namespace platform::desktop {
namespace {

constexpr int largestPort = 65535;
constexpr int badUsageExitCode = 2;

PixelSize ParseSize(const std::string& text) {
    std::smatch match;
    // At most five digits a side keep std::stoi from overflowing; the range check then sorts out
    // what still matches, so 160x8192 passes and 159x500 does not.
    if (std::regex_match(text, match, std::regex(R"((\d{1,5})x(\d{1,5}))"))) {
        const PixelSize size{std::stoi(match[1]), std::stoi(match[2])};
        if (std::min(size.width, size.height) >= smallestScreenSide &&
            std::max(size.width, size.height) <= largestScreenSide) {
            return size;
        }
    }
    throw CLI::ValidationError("--size", fmt::format("expected WIDTHxHEIGHT, each from {} to {} pixels",
                                                     smallestScreenSide, largestScreenSide));
}

/// The host becomes part of an address, so it may not bring a path, a query or a user name with it.
std::string ParseHost(const std::string& text) {
    const std::regex hostAndPort(R"(([A-Za-z0-9.-]{1,253}|\[[0-9A-Fa-f:]{2,45}\])(?::([1-9]\d{0,4}))?)");
    std::smatch match;
    // The whole text has to match. The pattern refuses port 0 and leading zeros, but lets 70000
    // through, which the comparison with largestPort catches.
    if (!std::regex_match(text, match, hostAndPort) ||
        (match[2].matched && std::stoi(match[2]) > largestPort)) {
        throw CLI::ValidationError("--account-host", "expected HOST or HOST:PORT");
    }
    return text;
}

} // namespace

void DeclareLaunchOptions(CLI::App& parser, LaunchOptions& options) {
    const auto declare = [&parser](const char* name, const char* value, const char* help,
                                   const std::function<void(const std::string&)>& store) {
        return parser.add_option_function<std::string>(name, store, help)->option_text(value);
    };
    declare("--size", "WxH", "The screen in pixels for this run, such as 540x960",
            [&options](const std::string& text) { options.size = ParseSize(text); });
    declare("--data-dir", "DIR", "The folder that holds the saved game",
            [&options](const std::string& text) { options.dataFolder = text; });
    declare("--account-host", "HOST[:PORT]", "The account service; without one nothing is ever sent",
            [&options](const std::string& text) { options.accountHost = ParseHost(text); });
    declare("--ca-file", "FILE", "Certificates to trust in place of the system's",
            [&options](const std::string& text) { options.caFile = text; })
        ->check(CLI::ExistingFile);

    const AppDescriptor descriptor = DescribeApplication();
    parser.set_version_flag("--version", descriptor.name + " " + descriptor.versionNumber);
}

std::optional<int> ParseCommandLine(CLI::App& parser, int argc, const char* const* argv) {
    try {
        parser.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Success derives from ParseError, so its handler comes first; otherwise `--help` would be
        // reported as a bad option with code 2.
        return parser.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{} (see --help)\n", error.what());
        return badUsageExitCode;
    }
}

} // namespace platform::desktop
