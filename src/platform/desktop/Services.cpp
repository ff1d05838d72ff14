/*
 * Builds the desktop's services from the surroundings it is given and offers them to the
 * application as one Device. The main loop calls Advance before each OnFrame, so what the services
 * deliver there reaches the application ahead of that frame's work.
 */
#include "platform/desktop/Services.h"

#include "platform/Device.h"

namespace platform::desktop {
namespace {

constexpr std::uintmax_t analyticsFileBytes = 512UL * 1024;

} // namespace

// Members are initialised in the order the class declares them, not the order written here.
// `_surroundings` must stay declared after the members that read the parameter, because its
// initialiser moves from it.
Services::Services(Surroundings surroundings)
    : files({.application = surroundings.applicationFolder,
             .data = surroundings.dataFolder.Path(),
             .desktop = surroundings.desktopFolder}),
      storage(surroundings.dataFolder.Path()),
      audio(files, surroundings.speaker),
      http(surroundings.caFile),
      reachability(http),
      analytics(surroundings.clock,
                BoundedLog(surroundings.dataFolder.Path() / "analytics.jsonl", analyticsFileBytes)),
      sharing(surroundings.browser),
      _surroundings(std::move(surroundings)) {}

Device Services::MakeDevice() {
    // The Device holds pointers to members of this object, so it must not be used after the
    // Services are gone.
    return {.window = _surroundings.window,
            .audio = audio,
            .images = images,
            .files = files,
            .storage = storage,
            .http = http,
            .reachability = reachability,
            .clipboard = _surroundings.clipboard,
            .browser = _surroundings.browser,
            .clock = _surroundings.clock,
            .secureRandom = secureRandom,
            .debugOutput = _surroundings.debugOutput,
            .advertising = &advertising,
            .analytics = &analytics,
            .sharing = &sharing,
            .memory = &memory,
            .facts = DescribeDevice(),
            .descriptor = DescribeApplication()};
}

void Services::Advance(double seconds) {
    audio.Advance(seconds);
    reachability.Advance(seconds);
    http.Deliver();
    advertising.Advance(seconds);
    sharing.Deliver();
}

} // namespace platform::desktop
