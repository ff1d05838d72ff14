#pragma once

#include "platform/desktop/LaunchOptions.h"

#include <functional>
#include <memory>

namespace platform {
class Application;
struct Device;
} // namespace platform

namespace platform::desktop {

using ApplicationFactory = std::function<std::unique_ptr<Application>(Device&, const LaunchOptions&)>;

/// The whole of a desktop `main`: reads the command line, opens the window, makes the application and drives
/// it until it is closed. Gives the exit code.
[[nodiscard]] int Main(int argc, const char* const* argv, const ApplicationFactory& makeApplication);

} // namespace platform::desktop
