/*
 * Hands the desktop platform layer a factory that builds the application from the device and the
 * launch options.
 */
#include "platform/desktop/Main.h"

#include "app/Application.h"
#include "platform/Device.h"
#include "platform/System.h"

#include <limits>

namespace {

// Joins two 32-bit draws into one 64-bit seed, the first as the upper half: draws of 1 and 2 give
// 0x0000000100000002. `high` has to be 64 bits wide, since shifting a 32-bit value by 32 is
// undefined.
std::uint64_t FreshSeed(platform::SecureRandom& source) {
    constexpr std::uint32_t bound = std::numeric_limits<std::uint32_t>::max();
    const std::uint64_t high = source.Below(bound);
    return high << 32 | source.Below(bound);
}

} // namespace

int main(int argc, char** argv) {
    return platform::desktop::Main(
        argc, argv, [](platform::Device& device, const platform::desktop::LaunchOptions& options) {
            return std::make_unique<wickerlore::Application>(
                device, wickerlore::LaunchSettings{
                            .accountHost = options.accountHost.value_or(wickerlore::App::defaultAccountHost),
                            .seed = FreshSeed(device.secureRandom)});
        });
}
