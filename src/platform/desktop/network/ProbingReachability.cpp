/*
 * Keeps a reachability flag up to date by fetching a page again and again. Start sends the first
 * probe; each reply sets the flag and the countdown, which Advance runs down to the next probe.
 */
#include "platform/desktop/network/ProbingReachability.h"

#include "platform/desktop/network/CurlHttp.h"

namespace platform::desktop {
namespace {

constexpr double probeTimeoutSeconds = 10;
constexpr double intervalWhileReachable = 60;
constexpr double intervalWhileUnreachable = 5;
constexpr int firstErrorStatus = 400;
/// The page's body is not read, but a page of any plausible size must count as an answer.
constexpr std::size_t largestPageBytes = std::size_t{4} * 1024 * 1024;

} // namespace

void ProbingReachability::Start(std::string url) {
    // Once a URL is set, later calls change nothing.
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
    // Reset before sending: done afterwards, it could wipe the interval set by an early reply, and
    // probing would stop.
    _secondsToNextProbe.reset();
    _http.SendInBackground(
        {.method = HttpMethod::Get,
         .url = _url,
         .timeoutSeconds = probeTimeoutSeconds,
         .maxReplyBytes = largestPageBytes},
        [this](const HttpResponse& response) {
            // A 302 counts as reachable, a 404 does not.
            _isReachable = response.outcome == HttpOutcome::Replied && response.status < firstErrorStatus;
            _secondsToNextProbe = _isReachable ? intervalWhileReachable : intervalWhileUnreachable;
        });
}

} // namespace platform::desktop
