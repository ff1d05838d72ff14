#include "online/PelmoraAPI.h"

#include "OnlineTest.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/UFS.h"
#include "core/timing/GameJuggler.h"
#include "online/AnalyticsTracker.h"
#include "player/UserData.h"
#include "support/platform/Doubles.h"
#include "support/server/AccountServer.h"

#include <fmt/core.h>

namespace wickerlore::PelmoraAPI {
namespace {

using standin::Fault;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

constexpr double patience = 60;

class AccountClient : public OnlineTest {
protected:
    // Analytics is set up here because some tests read the hits that a timeout or a logged error
    // leaves.
    void StartOnline(const std::string& mode = "Release") {
        Start({.launch = {.accountHost = server.Host(), .caFile = server.CaFile()}}, mode);
        AnalyticsTracker::Setup();
    }

    void Send(const Request& request) {
        APICall(
            request, [this](const std::string& response) { endings.push_back(response); },
            [this](const Failure& failure) {
                // A failure without a response is written as "not sent", which keeps a refused
                // call apart from an empty reply, written as "()".
                endings.push_back(
                    fmt::format("{} ({})", ToText(failure.category), failure.response.value_or("not sent")));
            });
    }

    Texts Call(const Request& request = {.requestName = "Test", .userMustBeLoggedIn = false}) {
        Send(request);
        device->FinishRequests(patience);
        // The exchange leaves endings empty, so one call's result can't leak into the next
        // comparison.
        return std::exchange(endings, {});
    }

    standin::AccountServer server;
    Texts endings;
};

TEST_F(AccountClient, EveryFaultGivesInputBackAndStartsAWaitOf120Seconds) {
    StartOnline();
    for (const auto& [fault, ending] : std::vector<std::pair<Fault, std::string>>{
             {Fault::DroppedConnection, "API Offline (Null Response)"},
             {Fault::OversizedReply, "API Offline (Null Response)"},
             {Fault::UntrustedCertificate, "API Offline (Null Response)"},
             {Fault::EmptyReply, "API Offline ()"},
             {Fault::Status500, "API Offline (API-Offline: Unexpected HTTP status \"500\".)"},
             {Fault::Redirect, "API Offline (API-Offline: Unexpected HTTP status \"302\".)"},
         }) {
        server.SetFault(fault);
        EXPECT_THAT(Call(), ElementsAre(ending));
        EXPECT_FALSE(App::IsInputLocked());
        EXPECT_TRUE(App::State().showPelmoraStatusPopOut);

        server.SetFault(Fault::None);
        // The server is well again, yet at 119 seconds the call is still refused without being
        // sent. One more second makes 120 and it goes through. That success also clears the
        // offline state, so the next fault starts from a clean slate.
        App::State().currentTimestampInSeconds += 119;
        EXPECT_THAT(Call(), ElementsAre("API Offline (not sent)"));
        App::State().currentTimestampInSeconds += 1;
        EXPECT_THAT(Call(), ElementsAre(StartsWith("Success: ")));
        EXPECT_FALSE(App::State().pelmoraAPIOffline);
    }
}

TEST_F(AccountClient, ASilentServerTimesOutWithoutFramesAndAcrossAScreenChange) {
    StartOnline();
    server.SetFault(Fault::Silence);
    Send({.requestName = "Test", .timeout = 0.25, .userMustBeLoggedIn = false});
    EXPECT_TRUE(App::IsInputLocked());

    // Drops the juggler's work, as a screen change would, and no frame is run afterwards. The
    // timeout must come from the request itself, or the input lock would never be released.
    GameJuggler::RemoveAll();
    device->FinishRequests(patience);

    EXPECT_THAT(endings, ElementsAre("API Offline (Null Response)"));
    EXPECT_FALSE(App::IsInputLocked());
    const std::string url = "https://" + server.Host() + standin::AccountServer::apiPath;
    EXPECT_THAT(
        TakeHits({"description", "label"}),
        ElementsAre("[Pelmora API] URL Request Timed Out (0.25 Seconds) for request (Test) at url: " + url,
                    "Loading Time of URL (timed out): " + url));
}

TEST_F(AccountClient, RefusalsComeAtOnceInTheirOrderAndLeaveInputAlone) {
    StartOnline();
    // Each step adds a reason to refuse while the earlier ones stay. The third call still has an
    // expired password but reports the connection, so that check comes first. No reply is awaited,
    // since refusals arrive inside the call.
    Send({});
    UserData::User().pelmora.uniqueID = "player-1";
    App::State().pelmoraAPIUserPasswordExpired = true;
    Send({});
    server.SetFault(Fault::Unreachable);
    SetupInternetConnectivityMonitor();
    device->WaitForNetwork(patience);
    device->Advance(0);
    Send({});

    EXPECT_THAT(std::exchange(endings, {}),
                ElementsAre("Not Logged In (not sent)", "Login Expired (not sent)",
                            "No Internet Connection (not sent)"));
    EXPECT_FALSE(App::IsInputLocked());
    EXPECT_THAT(Call({.userMustBeLoggedIn = false, .bypassConnectionCheck = true}),
                ElementsAre(StartsWith("Success: ")));
    // The bypassing call is the one request that arrived; the three refused ones never reached the
    // server.
    EXPECT_EQ(server.TakeRequests().size(), 1);
}

TEST_F(AccountClient, WithoutAHostTheServiceIsOfflineAtOnce) {
    Start();
    SetupInternetConnectivityMonitor();
    Send({.userMustBeLoggedIn = false, .bypassConnectionCheck = true});

    EXPECT_THAT(endings, ElementsAre("API Offline (not sent)"));
    EXPECT_TRUE(App::State().pelmoraAPIOffline);
    // Nothing is in flight, so the ending above was given during the call itself, even with the
    // connection check bypassed.
    EXPECT_EQ(device->RequestsInFlight(), 0);
}

TEST_F(AccountClient, TheDigestStaysOutOfTheDebugLogEvenInABrokenReply) {
    StartOnline("Debug");
    const std::string digest = PasswordDigest("secret");
    server.QueueReply("Facebook Account Found: a@b.example#" + digest);

    // The digest travels in the password field, inside the JSON user data and in the queued reply,
    // so each of these could carry it into the log or the debug box. The success callback is null
    // because this reply has to end in failure.
    APICall({.requestName = "Test",
             .postData = {.r = Operation::Upload, .p = digest, .ud = R"({"password":")" + digest + "\"}"},
             .userMustBeLoggedIn = false},
            nullptr, [](const Failure& failure) { TypicalFailureCallback(failure); });
    device->FinishRequests(patience);

    EXPECT_THAT(TakePopUps(), Contains(UFS::Out("error_unknown")));
    EXPECT_THAT(device->Log().text, HasSubstr("An unknown error occurred: Request (Test)"));
    // Joining both texts checks the log and the debug box's record of the last call in one go.
    EXPECT_THAT(device->Log().text + App::State().debugBoxLastPelmoraAPICall->state, Not(HasSubstr(digest)));
}

TEST_F(AccountClient, FeedbackIsSentWithItsFieldsAndThePlayerHearsHowItWent) {
    StartOnline();
    for (const auto& [reply, shown] : std::vector<std::pair<std::string, Texts>>{
             {"Success", {UFS::Out("email_sent")}},
             {"Error Message: Slow down.", {"Slow down."}},
             {"Error Log: disk full", {UFS::Out("error_unknown"), UFS::Out("email_failed_to_send")}},
             {"null", {UFS::Out("email_failed_to_send")}},
         }) {
        server.QueueReply(reply);
        SendEmail(false, "", "More & more");
        device->FinishRequests(patience);
        // The comparison is exact and ordered: "Error Log" must give the general error first and
        // then the failed e-mail, while "Error Message" shows only the server's own words.
        EXPECT_EQ(TakePopUps(), shown) << reply;
    }
    // Looks at the first of the four requests. The ampersand in the message must arrive as text
    // and not split the field in two.
    EXPECT_EQ(server.TakeRequests().at(0).fields, (standin::Fields{{"r", "SendEmail"},
                                                                   {"ili", "false"},
                                                                   {"e", ""},
                                                                   {"m", "More & more"},
                                                                   {"udc", App::State().uniqueDeviceCode}}));
    // Of the four replies, only "Error Log" leaves a hit with a description; its text goes to
    // analytics while the player sees a general message.
    EXPECT_THAT(TakeHits({"description"}), ElementsAre("[Pelmora API] disk full"));
}

} // namespace
} // namespace wickerlore::PelmoraAPI
