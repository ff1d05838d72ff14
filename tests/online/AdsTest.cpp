/*
 * Plays a rewarded video on the headless device and checks what the player is paid and whether the
 * game resumes. The tests offer the video, tap at chosen points and let frames pass; the fixture's
 * main screen then records "reward" or "anti-reward" in payouts. Ads have to be set up after
 * Start, which leaves the adapters alone.
 */
#include "online/Ads.h"

#include "OnlineTest.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/UFS.h"
#include "engine/Engine.h"
#include "online/RewardedVideoOffer.h"
#include "support/play/Look.h"

namespace wickerlore {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Field;

class RewardedVideo : public OnlineTest {
protected:
    void StartVideo() {
        Start();
        App::SetupAds();
        ASSERT_TRUE(OfferRewardedVideo({.amount = 2}));
        Wait(0.1);
    }

    // The state expected after either ending: engine running, input free, native layer empty and
    // the next video ready.
    static void ExpectGameToGoOn() {
        EXPECT_TRUE(App::DisplayEngine().IsStarted());
        EXPECT_FALSE(App::State().rewardedVideoAdShowing);
        EXPECT_FALSE(App::IsInputLocked());
        EXPECT_EQ(App::DisplayEngine().NativeLayer().ChildCount(), 0);
        EXPECT_TRUE(App::Ads().AdIsReady(AdType::RewardedVideo));
    }
};

TEST_F(RewardedVideo, TheClipCountsDownOverAStoppedGameAndPaysOnce) {
    StartVideo();
    Tap({160, 284});
    // The tap on the clip must not end it: after about 4.2 seconds the countdown still shows "1"
    // and nothing is paid. Two seconds later exactly one reward has arrived.
    Wait(4);
    EXPECT_FALSE(App::DisplayEngine().IsStarted());
    EXPECT_THAT(play::LookAtGame().items, Contains(Field(&play::Item::label, "1")));
    EXPECT_THAT(App::DisplayEngine().Assets().MissingNames(),
                testing::Each(testing::Not(testing::StartsWith("clip/"))));
    EXPECT_THAT(payouts, ElementsAre());

    Wait(2);
    EXPECT_THAT(payouts, ElementsAre("reward"));
    ExpectGameToGoOn();
}

TEST_F(RewardedVideo, TheCloseButtonEndsItUnpaid) {
    StartVideo();
    Tap({290, 30});
    // Waits as long as a full clip takes, so a reward paid late, on top of the anti-reward, would
    // show up.
    Wait(6);

    EXPECT_THAT(payouts, ElementsAre("anti-reward"));
    ExpectGameToGoOn();
}

TEST_F(RewardedVideo, OneThatIsNotReadyGivesInputBackWithAPopUp) {
    Start();
    App::SetupAds();
    EXPECT_FALSE(App::Ads().ShowAd(AdType::Banner));
    // Showing the video directly uses up the ready one, so the offer that follows has to fail.
    ASSERT_TRUE(App::Ads().ShowAd(AdType::RewardedVideo));

    EXPECT_FALSE(OfferRewardedVideo({}));
    EXPECT_FALSE(App::IsInputLocked());
    Wait(6);
    EXPECT_THAT(TakePopUps(), Contains(UFS::Out("rewarded_video_ad_unavailable")));
}

TEST_F(RewardedVideo, ADeviceWithoutTheServiceHasNone) {
    Start({.hasAdvertising = false});
    App::SetupAds();

    EXPECT_FALSE(App::State().adsSupported);
    EXPECT_FALSE(App::Ads().AdIsReady(AdType::RewardedVideo));
    EXPECT_FALSE(App::Ads().ShowAd(AdType::RewardedVideo));
}

} // namespace
} // namespace wickerlore
