/*
 * Runs all transfers on one thread through one libcurl multi handle. Start queues a job under the
 * mutex and wakes the loop, which adopts new jobs, lets libcurl work, queues the results of ended
 * ones and then sleeps. The caller fetches results with TakeResult, or first sleeps in
 * WaitForResult. The mutex guards whatever both sides touch.
 */
#include "platform/desktop/network/NetworkThread.h"

#include <csignal>
#include <utility>

namespace platform::desktop {
namespace {

/// New work and libcurl's own time-outs both end the wait sooner.
constexpr int idleWaitMs = 60'000;

/// A dropped connection must not raise SIGPIPE, and the other signals are the main loop's.
void BlockSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    for (const int signal : {SIGPIPE, SIGHUP, SIGINT, SIGTERM}) {
        sigaddset(&signals, signal);
    }
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

} // namespace

// The thread is the last member, so all that Run uses exists before it starts.
NetworkThread::NetworkThread() : _multi(curl_multi_init()), _thread([this] { Run(); }) {}

NetworkThread::~NetworkThread() {
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    // Without this the join could wait for the whole of `idleWaitMs`.
    curl_multi_wakeup(_multi.get());
    _thread.join();
}

NetworkThread::Ticket NetworkThread::Start(const HttpRequest& request, const std::string& userAgent,
                                           const std::filesystem::path& caFile) {
    auto transfer = std::make_unique<Transfer>(request, userAgent, caFile);
    const std::scoped_lock lock(_mutex);
    // Counting up before use makes the first ticket 1, so the default 0 belongs to no job.
    _new.push_back({.ticket = ++_lastTicket, .transfer = std::move(transfer)});
    curl_multi_wakeup(_multi.get());
    return _lastTicket;
}

std::optional<NetworkThread::Result> NetworkThread::TakeResult() {
    const std::scoped_lock lock(_mutex);
    if (_results.empty()) {
        return std::nullopt;
    }
    Result oldest = std::move(_results.front());
    _results.pop_front();
    return oldest;
}

void NetworkThread::WaitForResult(std::chrono::steady_clock::time_point deadline) {
    std::unique_lock lock(_mutex);
    // May return at the deadline with nothing to take.
    _resultArrived.wait_until(lock, deadline, [this] { return !_results.empty(); });
}

void NetworkThread::SetResultListener(std::function<void()> listener) {
    const std::scoped_lock lock(_mutex);
    _resultListener = std::move(listener);
}

// Callers hold `_mutex`, so the listener runs under it and must not call back into this object.
void NetworkThread::AddResult(Result result) {
    _results.push_back(std::move(result));
    _resultArrived.notify_all();
    if (_resultListener) {
        _resultListener();
    }
}

void NetworkThread::Run() {
    BlockSignals();
    while (AdoptNewJobs()) {
        int stillRunning = 0;
        curl_multi_perform(_multi.get(), &stillRunning);
        // Collected before the sleep, or a finished transfer's result could lie unseen until the
        // next wake.
        CollectEndedJobs();
        curl_multi_poll(_multi.get(), nullptr, 0, idleWaitMs, nullptr);
    }
    // The jobs outlive the loop, so each handle leaves the multi handle before its Transfer frees
    // it.
    for (const auto& [handle, job] : std::exchange(_running, {})) {
        curl_multi_remove_handle(_multi.get(), handle);
    }
}

bool NetworkThread::AdoptNewJobs() {
    const std::scoped_lock lock(_mutex);
    for (Job& job : std::exchange(_new, {})) {
        CURL* const handle = job.transfer->Handle();
        if (curl_multi_add_handle(_multi.get(), handle) == CURLM_OK) {
            _running.emplace(handle, std::move(job));
        } else {
            AddResult({.ticket = job.ticket, .response = {.outcome = HttpOutcome::IoError}});
        }
    }
    return !_isEnding;
}

void NetworkThread::CollectEndedJobs() {
    int messagesLeft = 0;
    while (const CURLMsg* ended = curl_multi_info_read(_multi.get(), &messagesLeft)) {
        // `ended` is no longer valid once its handle is removed, so its result is read first.
        const Job job = std::move(_running.extract(ended->easy_handle).mapped());
        HttpResponse response = job.transfer->TakeResponse(ended->data.result);
        curl_multi_remove_handle(_multi.get(), job.transfer->Handle());

        const std::scoped_lock lock(_mutex);
        AddResult({.ticket = job.ticket, .response = std::move(response)});
    }
}

} // namespace platform::desktop
