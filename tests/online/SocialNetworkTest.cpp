/*
 * Checks sharing and the Facebook requests from the call down to the pop-ups, analytics hits,
 * opened links and service requests they leave behind. A test starts the device with or without
 * Facebook, makes a request and then plays the outside world: a browser double that takes or
 * refuses links, or a Facebook double whose share endings, log-in events and profile answers the
 * test raises itself. The Take calls empty what they return, so a later check sees new output
 * alone.
 */
#include "online/SocialNetwork.h"

#include "OnlineTest.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/UFS.h"
#include "online/AnalyticsTracker.h"
#include "player/UserData.h"
#include "support/platform/Doubles.h"
#include "support/server/AccountServer.h"

namespace wickerlore::SocialNetwork {
namespace {

using platform::FacebookEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using Ending = platform::ShareResult::Ending;

class Social : public OnlineTest {
protected:
    void StartSocial(const platform::headless::HeadlessOptions& options) {
        Start(options);
        AnalyticsTracker::Setup();
        SocialNetwork::Setup();
    }

    // The completion does nothing but count, which tells a share that completed twice or not at
    // all from one that completed once.
    void ShareCard(ShareMethod method) {
        Share(method, {.title = "Title", .description = "Text", .linkUrl = "link"},
              [this] { ++completions; });
    }

    // A successful share shows up as two entries, such as "Twitter Share Success" and
    // "Twitter|link".
    Texts TakeReports() { return TakeHits({"network", "label", "target", "description"}); }

    int completions = 0;
};

TEST_F(Social, TheDesktopSharesByLinkAndHasNoFacebook) {
    StartSocial({});
    ShareCard(ShareMethod::Twitter);
    EXPECT_TRUE(App::IsInputLocked());
    // The lock is still held right after the call and is gone once time has passed.
    Wait(0.1);
    ShareCard(ShareMethod::Message);
    Wait(0.1);
    EXPECT_FALSE(App::IsInputLocked());
    EXPECT_THAT(TakeReports(), ElementsAre("Twitter Share Success", "Twitter|link", "Message Share Success",
                                           "Message|link"));
    // Has no completion, so it adds nothing to the count below. Its text holds characters that
    // would otherwise break up the query: & becomes %26, # becomes %23 and ü its two UTF-8 bytes,
    // %C3%BC.
    Share(ShareMethod::Message, {.title = "A Card Received", .description = "Look: a/b?c=d&e #1 ü"});
    Wait(0.1);
    EXPECT_THAT(
        device->Browser().TakeOpened(),
        ElementsAre("https://twitter.com/intent/tweet?text=Text", "mailto:?subject=Title&body=Text",
                    "mailto:?subject=A%20Card%20Received&body=Look%3A%20a%2Fb%3Fc%3Dd%26e%20%231%20%C3%BC"));

    // The share and the connection request end in the same pop-up, hence two. The refused share
    // still completes: Twitter, Message and Facebook make 3.
    ShareCard(ShareMethod::Facebook);
    FacebookConnect(FacebookRequestType::Connect);
    EXPECT_THAT(TakePopUps(), Contains(UFS::Out("social_network_facebook_connect_unavailable")).Times(2));
    EXPECT_EQ(completions, 3);
}

TEST_F(Social, AShareWhoseLinkCannotBeOpenedIsNoSuccess) {
    StartSocial({});
    device->Browser().accepts = [](const std::string&) { return false; };
    ShareCard(ShareMethod::Twitter);

    // A refused link leads to a pop-up and an error report in place of the two success entries,
    // but still to one completion, so a caller that waits for it can go on.
    EXPECT_THAT(TakePopUps(), Contains(UFS::Out("social_network_twitter_failed_message")));
    EXPECT_THAT(TakeReports(), ElementsAre(testing::StartsWith("[SocialNetwork] Twitter share error: ")));
    EXPECT_EQ(completions, 1);
}

TEST_F(Social, EveryEndingOfAFacebookShareIsReportedAndCompletes) {
    StartSocial({.hasFacebook = true});
    for (const Ending ending : {Ending::Finished, Ending::Cancelled, Ending::Failed}) {
        ShareCard(ShareMethod::Facebook);
        // The share stays open until the double ends it, and the input must be free again right
        // after that.
        device->Facebook().endShare({.ending = ending, .detail = "detail"});
        EXPECT_FALSE(App::IsInputLocked());
    }
    EXPECT_EQ(completions, 3);
    EXPECT_THAT(TakeReports(),
                ElementsAre("Facebook Share Success: detail", "Facebook|link", "Facebook Share Cancelled",
                            "[SocialNetwork] Facebook share error: detail"));
    // Of the three endings, the failed one alone shows this pop-up. A cancelled share is reported
    // without its detail.
    EXPECT_THAT(TakePopUps(), Contains(UFS::Out("social_network_facebook_failed_message")).Times(1));
}

TEST_F(Social, AProfileReachesTheAccountServiceWithEveryDigitOfItsID) {
    standin::AccountServer server;
    StartSocial({.launch = {.accountHost = server.Host(), .caFile = server.CaFile()}, .hasFacebook = true});
    platform::headless::FakeFacebook& facebook = device->Facebook();
    // The reply is queued before the profile is answered, because that answer is what sends the
    // request to the service.
    const auto requestAfterProfile = [&] {
        server.QueueReply("Facebook Account Found: fb@a.example#digest#1");
        facebook.answerProfile(
            {.profile = platform::FacebookProfile{.id = "9007199254740993", .email = "fb@a.example"}});
        device->FinishRequests(60);
        return server.TakeRequests().at(0).fields;
    };

    // Not authenticated yet, so Connect has to log in, and the profile follows the LoggedIn event.
    // The request then carries the Facebook e-mail and an empty password.
    FacebookConnect(FacebookRequestType::Connect);
    facebook.raise(FacebookEvent::LoggedIn);
    EXPECT_THAT(requestAfterProfile(), IsSupersetOf({Pair("r", "Download"), Pair("e", "fb@a.example"),
                                                     Pair("p", ""), Pair("fid", "9007199254740993")}));

    UserData::User().pelmora.email = "own@a.example";
    UserData::User().pelmora.password = "digest";
    // Once authenticated, Link goes to the profile without a log-in, which is why the log-ins
    // below hold one entry. The request now carries the stored e-mail and digest instead of the
    // Facebook e-mail.
    facebook.isAuthenticated = true;
    FacebookConnect(FacebookRequestType::Link);
    EXPECT_THAT(requestAfterProfile(), IsSupersetOf({Pair("r", "LinkFacebook"), Pair("e", "own@a.example"),
                                                     Pair("p", "digest"), Pair("fid", "9007199254740993")}));
    EXPECT_THAT(facebook.logIns, ElementsAre("public_profile,email"));
}

TEST_F(Social, ALogInThatEndsBadlyIsShownOnceAndThenForgotten) {
    StartSocial({.hasFacebook = true});
    platform::headless::FakeFacebook& facebook = device->Facebook();
    const auto answer = [&](const platform::FacebookProfileResult& result) {
        facebook.raise(FacebookEvent::LoggedIn);
        facebook.answerProfile(result);
    };
    // An ID such as "12x", which is no whole number, counts as a profile that could not be loaded.
    for (const auto& [end, textID] : std::vector<std::pair<std::function<void()>, std::string>>{
             {[&] { facebook.raise(FacebookEvent::LoggedOut); }, "logged_out"},
             {[&] { facebook.raise(FacebookEvent::LoginCancelled); }, "cancelled"},
             {[&] { facebook.raise(FacebookEvent::LoginFailed); }, "log_in_failed"},
             {[&] { answer({.error = "no"}); }, "unable_to_load_profile"},
             {[&] { answer({.profile = platform::FacebookProfile{.id = "12x"}}); }, "unable_to_load_profile"},
         }) {
        FacebookConnect(FacebookRequestType::Connect);
        end();
        EXPECT_THAT(TakePopUps(), Contains(UFS::Out("social_network_facebook_connect_" + textID)));
        // The same ending comes again with no request pending, and must stay silent because the
        // first one has cleared the request.
        end();
        EXPECT_THAT(TakePopUps(), IsEmpty());
    }
}

} // namespace
} // namespace wickerlore::SocialNetwork
