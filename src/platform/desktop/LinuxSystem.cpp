/*
 * Implements the system interfaces for Linux with the C and C++ libraries and SDL, and describes
 * the device and the application. The classes hold no state: each call asks the system afresh.
 * Opening a link passes two checks, the scheme and a search of PATH, before SDL is asked to launch
 * anything.
 */
#include "platform/desktop/LinuxSystem.h"

#include <SDL.h>
#include <fmt/core.h>
#include <malloc.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <sstream>

namespace platform::desktop {
namespace {

/// SDL reports success as soon as it has forked, even where there is nothing to run.
bool HasLinkOpener() {
    // An unset or empty PATH yields no folders, so the answer is false.
    std::istringstream folders(EnvironmentVariable("PATH"));
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (access((folder + "/xdg-open").c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

std::string ArchitectureFamily(std::string_view machine) {
    // The ending covers i386 and i686, the beginning x86_64. A name outside both families, such as
    // riscv64, is passed on unchanged.
    if (machine.starts_with("x86") || machine.ends_with("86")) {
        return "x86";
    }
    if (machine.starts_with("arm") || machine.starts_with("aarch")) {
        return "ARM";
    }
    return std::string(machine);
}

std::string SdlVersion() {
    SDL_version version;
    SDL_GetVersion(&version);
    return fmt::format("{}.{}.{}", version.major, version.minor, version.patch);
}

} // namespace

double SystemClock::UnixTimeMs() const {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

double SystemClock::MonotonicSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::uint32_t SystemRandom::Below(std::uint32_t bound) {
    if (bound == 0) {
        return 0;
    }
    std::random_device kernel("/dev/urandom");
    // Both ends of the distribution are inclusive, so a bound of 6 gives 0 to 5. For a bound of 0
    // the subtraction would wrap to the largest value, hence the early return.
    return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(kernel);
}

void LibraryMemory::ReleaseUnused() {
    malloc_trim(0);
}

void StandardErrorOutput::WriteLine(std::string_view line) {
    // A closed standard error is no reason to stop the game.
    static_cast<void>(std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data()));
}

bool SystemBrowser::Accepts(std::string_view url) {
    // The parameter is unsigned because, where char is signed, UTF-8 bytes above 127 would be
    // negative and count as control characters.
    const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char c) { return c < ' '; });
    return (url.starts_with("https://") || url.starts_with("mailto:")) && !hasControlCharacter;
}

bool SystemBrowser::Open(const std::string& url) {
    return Accepts(url) && HasLinkOpener() && SDL_OpenURL(url.c_str()) == 0;
}

DeviceFacts DescribeDevice() {
    utsname system{};
    uname(&system);
    return {.runtimeVersion = "LNX " + SdlVersion(),
            .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
            .cpuArchitecture = ArchitectureFamily(system.machine)};
}

AppDescriptor DescribeApplication() {
    return {.id = WICKERLORE_APP_ID,
            .name = "Wickerlore",
            .versionNumber = WICKERLORE_VERSION,
            .versionLabel = WICKERLORE_VERSION,
            .runtimeName = "SDL",
            .runtimeVersion = SdlVersion()};
}

std::string EnvironmentVariable(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from a null pointer. Callers cannot tell an unset variable
    // from an empty one.
    return value != nullptr ? value : "";
}

} // namespace platform::desktop
