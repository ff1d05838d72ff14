#pragma once

#include "platform/desktop/LinuxSystem.h"
#include "platform/desktop/audio/TimedAudio.h"
#include "platform/desktop/disk/DataFolder.h"
#include "platform/desktop/disk/DiskFiles.h"
#include "platform/desktop/disk/SqliteStorage.h"
#include "platform/desktop/network/CurlHttp.h"
#include "platform/desktop/network/ProbingReachability.h"
#include "platform/desktop/services/ClipAdvertising.h"
#include "platform/desktop/services/LinkSharing.h"
#include "platform/desktop/services/LocalAnalytics.h"
#include "platform/desktop/window/SdlImageCodec.h"

#include <filesystem>

namespace platform {
struct Device;
class Window;
} // namespace platform

namespace platform::desktop {

/// What differs between a player's desktop and a run without one. All of it outlives the services.
struct Surroundings {
    const DataFolder& dataFolder;
    std::filesystem::path applicationFolder;
    std::filesystem::path desktopFolder;
    /// Empty: the system's certificates.
    std::filesystem::path caFile;

    Window& window;
    /// Null: silence.
    Speaker* speaker = nullptr;
    Clock& clock;
    Clipboard& clipboard;
    Browser& browser;
    DebugOutput& debugOutput;
};

/// The desktop's services, wired to one another and to their surroundings.
class Services {
public:
    explicit Services(Surroundings surroundings);

    [[nodiscard]] Device MakeDevice();

    /// Moves the sounds and the advertising clip on and runs every callback that is due.
    void Advance(double seconds);

    DiskFiles files;
    SqliteStorage storage;
    SdlImageCodec images;
    SystemRandom secureRandom;
    LibraryMemory memory;
    TimedAudio audio;
    CurlHttp http;
    ProbingReachability reachability;
    ClipAdvertising advertising;
    LocalAnalytics analytics;
    LinkSharing sharing;

private:
    Surroundings _surroundings;
};

} // namespace platform::desktop
