#pragma once

#include "engine/Object.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

/// A handle for ending a connection early. Dropping the handle leaves the connection standing.
class Connection {
public:
    struct State {
        std::optional<Owner> owner;
        bool connected = true;

        [[nodiscard]] bool IsLive() const { return connected && (!owner || owner->IsAlive()); }
    };

    Connection() = default;
    explicit Connection(std::weak_ptr<State> state) : _state(std::move(state)) {}

    void Disconnect();
    [[nodiscard]] bool IsConnected() const;

private:
    std::weak_ptr<State> _state;
};

/// Ends its connection when it is destroyed or assigned another; for listeners that are not `Object`s.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : _connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept = default;
    ScopedConnection& operator=(ScopedConnection&& other) noexcept;
    ~ScopedConnection() { Disconnect(); }

    void Disconnect() { _connection.Disconnect(); }
    [[nodiscard]] bool IsConnected() const { return _connection.IsConnected(); }

private:
    Connection _connection;
};

/// A typed event. A listener takes either all of the arguments or none.
///
/// Listeners may connect, disconnect, emit again or destroy the signal while it is emitting. One that is
/// connected meanwhile first hears the next emission; one that is disconnected meanwhile is not called.
template <typename... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { DisconnectAll(); }

    /// Listens until `owner` is gone or disposed, and keeps `owner` alive during each call.
    template <typename Listener>
    Connection Connect(Owner owner, Listener listener) {
        return Add(std::move(owner), std::move(listener), Lasts::Always);
    }

    /// Listens for as long as the signal lives, so the listener must not use anything shorter-lived.
    template <typename Listener>
    Connection Connect(Listener listener) {
        return Add(std::nullopt, std::move(listener), Lasts::Always);
    }

    /// Like `Connect`, for the next emission only.
    template <typename Listener>
    Connection ConnectOnce(Owner owner, Listener listener) {
        return Add(std::move(owner), std::move(listener), Lasts::Once);
    }

    /// Ends every connection made for `owner`.
    void Disconnect(const Object* owner) {
        for (const auto& slot : _slots) {
            slot->connected = slot->connected && !(slot->owner && slot->owner->Is(owner));
        }
    }

    void DisconnectAll() {
        for (const auto& slot : std::exchange(_slots, {})) {
            slot->connected = false;
        }
    }

    void Emit(Args... args) const {
        const auto slots = _slots;
        for (const auto& slot : slots) {
            const auto pinned = slot->owner ? slot->owner->Lock() : nullptr;
            if (slot->connected && (pinned || !slot->owner)) {
                slot->connected = slot->lasts == Lasts::Always;
                slot->listener(args...);
            }
        }
    }

private:
    enum class Lasts { Always, Once };

    struct Slot : Connection::State {
        std::function<void(Args...)> listener;
        Lasts lasts = Lasts::Always;
    };

    template <typename Listener>
    Connection Add(std::optional<Owner> owner, Listener listener, Lasts lasts) {
        auto slot = std::make_shared<Slot>();
        slot->owner = std::move(owner);
        slot->lasts = lasts;
        if constexpr (std::is_invocable_v<Listener&, Args...>) {
            slot->listener = std::move(listener);
        } else {
            slot->listener = [call = std::move(listener)](Args...) mutable { call(); };
        }
        std::erase_if(_slots, [](const auto& old) { return !old->IsLive(); });
        _slots.push_back(slot);
        return Connection(slot);
    }

    std::vector<std::shared_ptr<Slot>> _slots;
};

} // namespace engine
