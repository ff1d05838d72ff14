/*
 * Runs the curl client against an HTTPS test server that can be told to misbehave, and checks how
 * requests end. Exchange is the common path: send, see that nothing was delivered yet, finish, and
 * take exactly one response. Replies and faults are set on the server before the request goes out,
 * and what it received is looked at afterwards. The connectivity monitor is tested on top of the
 * same client, with its time moved by hand.
 */
#include "platform/desktop/network/CurlHttp.h"
#include "platform/desktop/network/ProbingReachability.h"
#include "support/server/AccountServer.h"

#include <gmock/gmock.h>

namespace platform::desktop {
namespace {

using wickerlore::standin::AccountServer;
using wickerlore::standin::Fault;
using wickerlore::standin::Fields;

// An upper bound in seconds, for waits that end much sooner when all goes well.
constexpr double patience = 60;
constexpr std::size_t replyLimit = std::size_t{4} * 1024 * 1024;

class Https : public testing::Test {
protected:
    [[nodiscard]] HttpRequest Post(FormFields fields = {{"r", "Timestamp"}}) const {
        return {.url = "https://" + server.Host() + AccountServer::apiPath,
                .fields = std::move(fields),
                .timeoutSeconds = patience,
                .maxReplyBytes = replyLimit};
    }

    [[nodiscard]] HttpResponse Exchange(const HttpRequest& request) {
        std::vector<HttpResponse> responses;
        http.Send(request, [&](const HttpResponse& response) { responses.push_back(response); });
        // The callback must not run inside Send, or a caller would be entered again before Send
        // has returned.
        EXPECT_TRUE(responses.empty());
        http.Finish(patience);
        EXPECT_EQ(responses.size(), 1);
        return responses.at(0);
    }

    // Stands before the client, which is built from its certificate file.
    AccountServer server;
    CurlHttp http{server.CaFile()};
};

TEST_F(Https, AFormArrivesByteForByteUnderTheUserAgent) {
    std::string everyByte;
    for (int i = 0; i < 100'000; ++i) {
        // The cast wraps around at 256, so all byte values occur about 390 times each, zero
        // included.
        everyByte += static_cast<char>(i);
    }
    server.QueueReply("Thanks");
    http.SetUserAgent("Test/1.0");

    const HttpResponse response = Exchange(Post({{"p", ""}, {"a&b=c", "1 + 1"}, {"ud", everyByte}}));

    EXPECT_EQ(response.outcome, HttpOutcome::Replied);
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.contentType, "text/plain; charset=utf-8");
    EXPECT_EQ(response.body, "Thanks");
    const auto request = server.TakeRequests().at(0);
    EXPECT_TRUE(request.fields == (Fields{{"p", ""}, {"a&b=c", "1 + 1"}, {"ud", everyByte}}));
    EXPECT_EQ(request.userAgent, "Test/1.0");
    EXPECT_EQ(request.contentType, "application/x-www-form-urlencoded");
}

TEST_F(Https, EveryFaultEndsTheRequestOnceWithoutARetry) {
    struct Case {
        Fault fault;
        HttpOutcome outcome;
        int status;
        std::size_t requestsReceived;
    };
    // A 500 or a 302 is still a reply, and the redirect is not followed. With an untrusted
    // certificate the handshake fails before the form is sent, so the server counts no request.
    for (const Case& expected : std::vector<Case>{
             {Fault::Status500, HttpOutcome::Replied, 500, 1},
             {Fault::Redirect, HttpOutcome::Replied, 302, 1},
             {Fault::EmptyReply, HttpOutcome::Replied, 200, 1},
             {Fault::DroppedConnection, HttpOutcome::IoError, 0, 1},
             {Fault::OversizedReply, HttpOutcome::IoError, 0, 1},
             {Fault::UntrustedCertificate, HttpOutcome::SecurityError, 0, 0},
         }) {
        SCOPED_TRACE(static_cast<int>(expected.fault));
        server.SetFault(expected.fault);
        const HttpResponse response = Exchange(Post());
        EXPECT_EQ(response.outcome, expected.outcome);
        EXPECT_EQ(response.status, expected.status);
        EXPECT_EQ(server.TakeRequests().size(), expected.requestsReceived);
    }
}

TEST_F(Https, AReplyIsTakenUpToTheRequestsLimitAndNoFurther) {
    constexpr std::size_t limit = 70'000;
    // A reply of exactly the limit is accepted, while one byte more gives an error and an empty
    // body, not a part of the reply.
    for (const std::size_t size : {limit, limit + 1}) {
        server.QueueReply(std::string(size, 'x'));
        HttpRequest request = Post();
        request.maxReplyBytes = limit;
        const HttpResponse response = Exchange(request);
        EXPECT_EQ(response.outcome, size == limit ? HttpOutcome::Replied : HttpOutcome::IoError) << size;
        EXPECT_EQ(response.body.size(), size == limit ? limit : 0) << size;
    }
}

TEST_F(Https, OnlyTheNamedHostOverTlsIsSpokenTo) {
    const std::string port = server.Host().substr(server.Host().find(':'));
    // These are the same server under another name, the right host without TLS, and a file URL.
    // All three are refused before the server receives a request.
    for (const std::string& origin :
         {"https://localhost" + port, "http://" + server.Host(), std::string("file://")}) {
        EXPECT_EQ(Exchange({.url = origin + AccountServer::apiPath}).outcome, HttpOutcome::SecurityError)
            << origin;
    }
    EXPECT_TRUE(server.TakeRequests().empty());
}

TEST_F(Https, RequestsToASilentServerTimeOutEachByItsOwnLimit) {
    server.SetFault(Fault::Silence);
    std::vector<HttpOutcome> outcomes;
    const auto record = [&](const HttpResponse& response) { outcomes.push_back(response.outcome); };
    HttpRequest hasty = Post();
    // Sent second but ended first, as its limit is 0.2 s against 60 s.
    hasty.timeoutSeconds = 0.2;
    http.Send(Post(), record);
    http.Send(hasty, record);

    http.Wait(patience);
    // Enough to deliver the timeout that has already happened, but too short for the patient
    // request.
    http.Finish(0.05);

    // The patient one is still in flight when the client is destroyed, and must not hold that up.
    EXPECT_THAT(outcomes, testing::ElementsAre(HttpOutcome::TimedOut));
    EXPECT_EQ(http.RequestsInFlight(), 1);
}

TEST_F(Https, FinishingAlsoWaitsForARequestSentByACallback) {
    // The second request does not exist yet when Finish begins, and it has no callback of its own.
    http.Send(Post(), [this](const HttpResponse&) { http.Send(Post(), nullptr); });
    http.Finish(patience);
    EXPECT_EQ(server.TakeRequests().size(), 2);
}

TEST_F(Https, TheMonitorFollowsTheConnectivityPage) {
    ProbingReachability monitor(http);
    // Advance decides whether a probe is due, Wait lets it end, and Deliver hands the result to
    // the monitor.
    const auto answerAfter = [&](double seconds) {
        monitor.Advance(seconds);
        http.Wait(patience);
        http.Deliver();
        return monitor.IsReachable();
    };
    server.SetFault(Fault::Unreachable);
    monitor.Start("https://" + server.Host() + AccountServer::connectivityPath);
    // The service counts as reachable until a probe says otherwise, and Start alone sends none.
    EXPECT_TRUE(monitor.IsReachable());
    EXPECT_EQ(http.RequestsInFlight(), 0);

    // The first probe is due at once. After a failure, 5 s are enough for the next one; after a
    // success, 59 s are not, so the bad certificate is noticed when the sixtieth second is
    // reached.
    EXPECT_FALSE(answerAfter(0));
    server.SetFault(Fault::None);
    EXPECT_TRUE(answerAfter(5));
    server.SetFault(Fault::UntrustedCertificate);
    EXPECT_TRUE(answerAfter(59));
    EXPECT_FALSE(answerAfter(1));
}

} // namespace
} // namespace platform::desktop
