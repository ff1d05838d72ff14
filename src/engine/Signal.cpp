/*
 * Reaches a connection through a weak hold on its state, so a handle that outlives that state does
 * nothing and reads as not connected.
 */
#include "engine/Signal.h"

namespace engine {

void Connection::Disconnect() {
    if (const auto state = _state.lock()) {
        state->connected = false;
    }
}

bool Connection::IsConnected() const {
    const auto state = _state.lock();
    return state && state->IsLive();
}

ScopedConnection& ScopedConnection::operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
        // Must come before the overwrite, since dropping a `Connection` does not end it.
        Disconnect();
        _connection = std::move(other._connection);
    }
    return *this;
}

} // namespace engine
