#pragma once

#include "support/play/Driver.h"
#include "support/server/AccountServer.h"

#include <memory>

namespace wickerlore::monkey {

/// With a service, replies and asset loads take the real time that they take, so a seed no longer gives the
/// same run every time.
enum class Network { None, AccountService };

/// The game on its device, and what lies around it.
class World {
public:
    World(play::DriverOptions options, Network network);

    [[nodiscard]] play::Driver& Game() { return _driver; }
    /// Null without a network.
    [[nodiscard]] standin::AccountServer* Server() { return _server.get(); }

    /// Moves the date, forward or back, on the device and at the service.
    void ShiftDate(double seconds);

    /// Ends every trouble that the monkey has made outside the game.
    void Calm();

private:
    std::unique_ptr<standin::AccountServer> _server;
    play::Driver _driver;
};

} // namespace wickerlore::monkey
