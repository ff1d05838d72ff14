#pragma once

#include "platform/desktop/network/Transfer.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

namespace platform::desktop {

/// Runs transfers side by side, away from the game's thread. Destroying it abandons those that are left.
class NetworkThread {
public:
    using Ticket = std::uint64_t;

    struct Result {
        Ticket ticket = 0;
        HttpResponse response;
    };

    NetworkThread();
    ~NetworkThread();

    /// Every transfer gives one result, under the ticket returned.
    [[nodiscard]] Ticket Start(const HttpRequest& request, const std::string& userAgent,
                               const std::filesystem::path& caFile);

    /// The oldest result not yet taken.
    [[nodiscard]] std::optional<Result> TakeResult();
    void WaitForResult(std::chrono::steady_clock::time_point deadline);

    /// Called on the network thread each time a result arrives, so that a sleeping main loop can wake.
    void SetResultListener(std::function<void()> listener);

private:
    struct Job {
        Ticket ticket = 0;
        std::unique_ptr<Transfer> transfer;
    };

    struct CurlLibrary {
        CurlLibrary() { curl_global_init(CURL_GLOBAL_DEFAULT); }
        ~CurlLibrary() { curl_global_cleanup(); }
    };

    void Run();
    /// False once the thread is to end.
    [[nodiscard]] bool AdoptNewJobs();
    void CollectEndedJobs();
    void AddResult(Result result);

    CurlLibrary _library;
    Owned<CURLM, curl_multi_cleanup> _multi;
    /// Only the network thread touches these.
    std::map<CURL*, Job> _running;

    std::mutex _mutex;
    std::condition_variable _resultArrived;
    std::vector<Job> _new;
    std::deque<Result> _results;
    std::function<void()> _resultListener;
    Ticket _lastTicket = 0;
    bool _isEnding = false;

    std::thread _thread;
};

} // namespace platform::desktop
