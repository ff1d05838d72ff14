#include "endurance/monkey/World.h"

#include "support/platform/Doubles.h"
#include "utils/Maths.h"

namespace wickerlore::monkey {
namespace {

void SetTime(standin::AccountServer& server, double seconds) {
    server.Edit([seconds](standin::AccountService& service) { service.time = Maths::ToInt64(seconds); });
}

play::DriverOptions ConnectedTo(standin::AccountServer* server, play::DriverOptions options) {
    if (server != nullptr) {
        options.device.launch.accountHost = server->Host();
        options.device.launch.caFile = server->CaFile();
        SetTime(*server, options.device.clockSeconds);
    }
    return options;
}

} // namespace

// The service is declared before the driver, so it is built first and can supply its address to
// the launch options; it is also destroyed last, after the driver that uses it.
World::World(play::DriverOptions options, Network network)
    : _server(network == Network::AccountService ? std::make_unique<standin::AccountServer>() : nullptr),
      _driver(ConnectedTo(_server.get(), std::move(options))) {}

void World::ShiftDate(double seconds) {
    platform::headless::FakeClock& clock = _driver.Device().Clock();
    const double date = clock.UnixTimeMs() / 1000 + seconds;
    clock.SetUnixSeconds(date);
    if (_server) {
        SetTime(*_server, date);
    }
}

void World::Calm() {
    _driver.SetDrawing(false);
    _driver.SetLoadsLag(false);
    _driver.Device().Storage().flushesFail = false;
    if (_server) {
        _server->SetFault(standin::Fault::None);
    }
}

} // namespace wickerlore::monkey
