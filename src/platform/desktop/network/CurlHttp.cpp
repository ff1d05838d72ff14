/*
 * Passes HTTP requests to a network thread and runs their callbacks on the thread that calls
 * Deliver or Finish. Start files each request in _pending under the ticket that the network gives
 * it, and Deliver matches results to callbacks by that ticket. An entry in _pending implies that
 * _network exists, which Deliver, Wait and Finish rely on.
 */
#include "platform/desktop/network/CurlHttp.h"

#include "platform/desktop/network/NetworkThread.h"

#include <algorithm>

namespace platform::desktop {
namespace {

using std::chrono::steady_clock;

steady_clock::time_point After(double seconds) {
    return steady_clock::now() +
           std::chrono::duration_cast<steady_clock::duration>(std::chrono::duration<double>(seconds));
}

} // namespace

CurlHttp::CurlHttp(std::filesystem::path caFile)
    : _caFile(std::move(caFile)), _userAgent("libcurl/" LIBCURL_VERSION) {}

CurlHttp::~CurlHttp() = default;

void CurlHttp::Send(HttpRequest request, Callback onEnd) {
    Start(request, {.onEnd = std::move(onEnd)});
}

void CurlHttp::SendInBackground(const HttpRequest& request, Callback onEnd) {
    Start(request, {.onEnd = std::move(onEnd), .isBackground = true});
}

int CurlHttp::RequestsInFlight() const {
    return static_cast<int>(
        std::ranges::count_if(_pending, [](const auto& entry) { return !entry.second.isBackground; }));
}

void CurlHttp::SetEndListener(std::function<void()> listener) {
    _endListener = std::move(listener);
    // Before the first request there is no thread to tell; Start hands the listener over then.
    if (_network) {
        _network->SetResultListener(_endListener);
    }
}

void CurlHttp::Deliver() {
    while (!_pending.empty()) {
        const std::optional<NetworkThread::Result> result = _network->TakeResult();
        if (!result) {
            return;
        }
        // Taken out of the map first, so that the callback may itself send a request or count
        // those in flight.
        const Callback onEnd = std::move(_pending.extract(result->ticket).mapped().onEnd);
        if (onEnd) {
            onEnd(result->response);
        }
    }
}

void CurlHttp::Wait(double seconds) {
    if (!_pending.empty()) {
        _network->WaitForResult(After(seconds));
    }
}

void CurlHttp::Finish(double seconds) {
    // One deadline for all rounds: given 2 seconds, three requests share them. Background requests
    // that end meanwhile are delivered too, but not waited for.
    const steady_clock::time_point deadline = After(seconds);
    while (RequestsInFlight() > 0 && steady_clock::now() < deadline) {
        _network->WaitForResult(deadline);
        Deliver();
    }
}

void CurlHttp::Start(const HttpRequest& request, Pending pending) {
    if (!_network) {
        _network = std::make_unique<NetworkThread>();
        _network->SetResultListener(_endListener);
    }
    _pending.emplace(_network->Start(request, _userAgent, _caFile), std::move(pending));
}

} // namespace platform::desktop
