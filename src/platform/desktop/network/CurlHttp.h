#pragma once

#include "platform/Http.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace platform::desktop {

class NetworkThread;

/// HTTPS through libcurl. Callbacks run only inside `Deliver` and `Finish`.
class CurlHttp final : public Http {
public:
    /// An empty `caFile` stands for the system's certificates.
    explicit CurlHttp(std::filesystem::path caFile);
    ~CurlHttp() override;

    void SetUserAgent(std::string userAgent) override { _userAgent = std::move(userAgent); }
    void Send(HttpRequest request, Callback onEnd) override;

    /// Sends a request that nobody waits for: it does not count as in flight.
    void SendInBackground(const HttpRequest& request, Callback onEnd);

    [[nodiscard]] int RequestsInFlight() const;

    /// Runs the callbacks of the requests that have ended.
    void Deliver();
    /// Sleeps until there is something to deliver, for `seconds` at most.
    void Wait(double seconds);
    /// Delivers until no request is in flight, for `seconds` at most.
    void Finish(double seconds);

    /// Called from another thread whenever a request has ended, so that a sleeping caller can wake and
    /// deliver.
    void SetEndListener(std::function<void()> listener);

private:
    struct Pending {
        Callback onEnd;
        bool isBackground = false;
    };

    void Start(const HttpRequest& request, Pending pending);

    std::filesystem::path _caFile;
    std::string _userAgent;
    std::map<std::uint64_t, Pending> _pending;
    std::function<void()> _endListener;
    /// Made by the first request, so an offline game has no thread and no TLS library at work.
    std::unique_ptr<NetworkThread> _network;
};

} // namespace platform::desktop
