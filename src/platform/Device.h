#pragma once

#include "platform/System.h"

namespace platform {

class Advertising;
class Analytics;
class Audio;
class Files;
class Http;
class ImageCodec;
class Reachability;
class Sharing;
class Storage;
class Window;

/// Everything that a device gives the game. A port owns the services, which outlive the game, fills this in
/// and drives an `Application`. Unless a service says otherwise, it belongs to the game's thread.
struct Device {
    Window& window;
    Audio& audio;
    ImageCodec& images;
    Files& files;
    Storage& storage;
    Http& http;
    Reachability& reachability;
    Clipboard& clipboard;
    Browser& browser;
    Clock& clock;
    SecureRandom& secureRandom;
    DebugOutput& debugOutput;

    /// Each is null on a device that lacks the service.
    Advertising* advertising = nullptr;
    Analytics* analytics = nullptr;
    Sharing* sharing = nullptr;
    /// Null where freed memory goes back to the system by itself.
    Memory* memory = nullptr;

    DeviceFacts facts;
    AppDescriptor descriptor;
};

} // namespace platform
