/*
 * Reads back the hits that the tracker hands to the headless device and checks opting out, custom
 * timings and the redaction of password digests. What happens before Setup matters in two tests: a
 * saved opt-out must already hold, and an early error must reach the log.
 */
#include "online/AnalyticsTracker.h"

#include "OnlineTest.h"
#include "core/AppState.h"
#include "online/PelmoraProtocol.h"
#include "player/UserData.h"
#include "support/platform/Doubles.h"

namespace wickerlore::AnalyticsTracker {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Analytics = OnlineTest;

TEST_F(Analytics, ASavedOptOutHoldsFromBeforeTheFirstHit) {
    Start();
    UserData::User().appVars.analyticsOptedOut = true;
    AnalyticsTracker::Setup();
    TrackEvent("Gems", "Purchase Made");
    EXPECT_THAT(device->TakeAnalyticsHits(), IsEmpty());

    // The expected list has one entry, so the event tracked while opted out is dropped, not kept
    // for later.
    SetUserOptOut(false);
    TrackEvent("Cards", "Card Received", "id");
    EXPECT_THAT(TakeHits({"category", "action", "label", "user"}),
                ElementsAre("Cards|Card Received|id|Guest-" + App::State().uniqueDeviceCode));
}

TEST_F(Analytics, OverlappingTimingsReportOnceFromTheLaterStart) {
    Start();
    AnalyticsTracker::Setup();
    TrackCustomTimingStart();
    device->Clock().Advance(5);
    TrackCustomTimingStart();
    device->Clock().Advance(2);
    // The second start replaces the first: 2 seconds are reported, not 7. The first end uses the
    // timing up, so the second reports nothing.
    TrackCustomTimingEnd("Assets", "Loading Time", "first");
    TrackCustomTimingEnd("Assets", "Loading Time", "second");

    EXPECT_THAT(TakeHits({"label", "milliseconds"}), ElementsAre("first|2000"));
}

TEST_F(Analytics, AnErrorIsLoggedWithOrWithoutTheServiceAndNeverWithADigest) {
    Start({}, "Test");
    const std::string digest = PelmoraAPI::PasswordDigest("secret");
    TrackError("early " + digest);
    AnalyticsTracker::Setup();
    TrackError("late " + digest);

    EXPECT_THAT(TakeHits({"description"}), ElementsAre("late [redacted]"));
    EXPECT_THAT(device->Log().text, testing::HasSubstr("early [redacted]"));
}

} // namespace
} // namespace wickerlore::AnalyticsTracker
