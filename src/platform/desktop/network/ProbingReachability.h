#pragma once

#include "platform/Http.h"

namespace platform::desktop {

class CurlHttp;

/// Fetches its page at once, then every minute while it answers and every few seconds while it does not.
class ProbingReachability final : public Reachability {
public:
    /// `http` must deliver nothing once this object is gone.
    explicit ProbingReachability(CurlHttp& http) : _http(http) {}

    void Start(std::string url) override;
    [[nodiscard]] bool IsReachable() const override { return _isReachable; }

    void Advance(double seconds);

private:
    void Probe();

    CurlHttp& _http;
    std::string _url;
    /// None before the start, and while a probe is under way.
    std::optional<double> _secondsToNextProbe;
    bool _isReachable = true;
};

} // namespace platform::desktop
