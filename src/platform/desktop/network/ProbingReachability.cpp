#include "platform/desktop/network/ProbingReachability.h"

#include "platform/desktop/network/CurlHttp.h"

namespace platform::desktop {
namespace {

constexpr double probeTimeoutSeconds = 10;
constexpr double intervalWhileReachable = 60;
constexpr double intervalWhileUnreachable = 5;
constexpr int firstErrorStatus = 400;

} // namespace

void ProbingReachability::Start(std::string url) {
    if (_url.empty()) {
        _url = std::move(url);
        Probe();
    }
}

void ProbingReachability::Advance(double seconds) {
    if (!_secondsToNextProbe) {
        return;
    }
    *_secondsToNextProbe -= seconds;
    if (*_secondsToNextProbe <= 0) {
        Probe();
    }
}

void ProbingReachability::Probe() {
    _secondsToNextProbe.reset();
    _http.SendInBackground(
        {.method = HttpMethod::Get, .url = _url, .timeoutSeconds = probeTimeoutSeconds},
        [this](const HttpResponse& response) {
            _isReachable = response.outcome == HttpOutcome::Replied && response.status < firstErrorStatus;
            _secondsToNextProbe = _isReachable ? intervalWhileReachable : intervalWhileUnreachable;
        });
}

} // namespace platform::desktop
