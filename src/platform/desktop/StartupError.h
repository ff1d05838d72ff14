#pragma once

#include <stdexcept>

namespace platform::desktop {

/// The game cannot run here. The message is one line, meant for the player.
class StartupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace platform::desktop
