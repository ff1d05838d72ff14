/*
 * Exercises the desktop services through doubles for the browser, the clock and the clip's screen,
 * and through real files where the service writes them. Advertising and sharing share one rule: a
 * call only queues its outcome, and the listener or callback hears of it at a later Advance() or
 * Deliver(). The analytics, image and MD5 tests compare the exact bytes that come out.
 */
#include "platform/ImageCodec.h"
#include "platform/Md5.h"
#include "platform/desktop/disk/DiskFiles.h"
#include "platform/desktop/services/ClipAdvertising.h"
#include "platform/desktop/services/LinkSharing.h"
#include "platform/desktop/services/LocalAnalytics.h"
#include "platform/desktop/window/SdlImageCodec.h"
#include "support/platform/Doubles.h"
#include "support/platform/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace platform::desktop {
namespace {

using testing::ElementsAre;

// The fixture is itself the presenter, so a test sees what the player would see and can tap the
// close button. AdEvents gather in a list that EventsAfter() empties.
class Clip : public testing::Test, public ClipPresenter {
protected:
    Clip() {
        ads.SetClipPresenter(this);
        // The listener is set before loading, so that the Loaded event has somewhere to go.
        ads.SetListener([this](AdEvent event, AdFormat) { events.push_back(event); });
        ads.LoadRewardedVideo("unit");
    }

    void Open(double /*lengthSeconds*/, std::function<void()> onCloseTapped) override {
        // An engaged shownSeconds means that a clip is on the screen; Close() empties it again.
        shownSeconds = 0;
        // Kept beyond Close(), so that a test can also tap after the clip has gone.
        tapClose = std::move(onCloseTapped);
    }
    void Seek(double seconds) override { shownSeconds = seconds; }
    void Close() override { shownSeconds.reset(); }

    std::vector<AdEvent> EventsAfter(double seconds) {
        ads.Advance(seconds);
        // Hands over the events and leaves an empty list, so each check sees only what came since
        // the one before.
        return std::exchange(events, {});
    }

    ClipAdvertising ads;
    std::vector<AdEvent> events;
    std::optional<double> shownSeconds;
    std::function<void()> tapClose;
};

TEST_F(Clip, WatchedToTheEndItRewardsBeforeItClosesAndIsUsedUp) {
    ASSERT_TRUE(ads.IsRewardedVideoReady());
    ads.ShowRewardedVideo();
    EXPECT_TRUE(events.empty());

    // The 9 seconds pass before the clip begins and do not count towards it: the next 4.75 seconds
    // bring it to 4.75, and 0.25 more end it at 5.
    EXPECT_THAT(EventsAfter(9), ElementsAre(AdEvent::Loaded, AdEvent::VideoBegan));
    EXPECT_THAT(EventsAfter(4.75), ElementsAre());
    EXPECT_EQ(shownSeconds, 4.75);
    EXPECT_THAT(EventsAfter(0.25),
                ElementsAre(AdEvent::VideoEnded, AdEvent::RewardDelivered, AdEvent::Closed));
    EXPECT_FALSE(shownSeconds);

    // A late tap must add nothing: the next list holds only the Failed of showing a clip that is
    // used up.
    tapClose();
    EXPECT_FALSE(ads.IsRewardedVideoReady());
    ads.ShowRewardedVideo();
    EXPECT_THAT(EventsAfter(9), ElementsAre(AdEvent::Failed));
}

TEST_F(Clip, LeftEarlyItOnlyCloses) {
    ads.ShowRewardedVideo();
    // Advancing by no time is enough to deliver what was waiting, so the next list holds only what
    // the tap caused.
    EventsAfter(0);
    tapClose();

    EXPECT_THAT(EventsAfter(9), ElementsAre(AdEvent::Closed));
    EXPECT_THAT(EventsAfter(9), ElementsAre());
    EXPECT_FALSE(shownSeconds);
}

TEST(LocalAnalytics, WritesAcceptedHitsAsJsonLinesWithinItsBound) {
    const headless::TemporaryFolder folder;
    const DiskFiles files({.application = folder.Path()});
    const headless::FakeClock clock(12);
    LocalAnalytics analytics(clock, BoundedLog(folder.Path() / "hits", 1000));
    analytics.CreateTracker("t");
    analytics.SetUserId("u");

    // The line break must come out escaped, or one hit would take two lines, and the byte \xFF,
    // which is never valid in UTF-8, becomes the replacement character. The clock's 12 seconds are
    // written as 12000 milliseconds.
    analytics.Track(EventHit{.category = "Gems", .action = "two\nlines\xFF"});
    analytics.SetOptOut(true);
    analytics.Track(ScreenViewHit{"opted out"});
    analytics.SetOptOut(false);
    analytics.SetDryRun(true);
    analytics.Track(ScreenViewHit{"dry run"});
    EXPECT_EQ(
        files.Read("hits"),
        R"({"type":"event","category":"Gems","action":"two\nlines�","time":12000,"tracker":"t","user":"u"})"
        "\n");

    analytics.SetDryRun(false);
    // 101 hits are far more than 1000 bytes, so the log has to move to hits.old, and more than
    // once, while both files stay within the bound.
    for (int i = 0; i <= 100; ++i) {
        analytics.Track(ScreenViewHit{std::to_string(i)});
    }
    // Larger than a whole file may be, so it is left out and must not push out hit 100, which came
    // before it.
    analytics.Track(ExceptionHit{.description = std::string(2000, 'x')});
    EXPECT_THAT(files.List(""), ElementsAre("hits", "hits.old"));
    EXPECT_LE(files.Read("hits")->size(), 1000);
    EXPECT_LE(files.Read("hits.old")->size(), 1000);
    EXPECT_THAT(*files.Read("hits"), testing::HasSubstr(R"("name":"100")"));
}

TEST(LinkSharing, OpensEncodedLinksAndReportsLater) {
    headless::RecordingBrowser browser;
    LinkSharing sharing(browser);
    std::vector<ShareResult::Ending> endings;
    const auto record = [&](const ShareResult& result) { endings.push_back(result.ending); };

    sharing.ShowTweetSheet("Café #1 & $(more)?", record);
    // Encoding the ampersand keeps "bcc=x" inside the subject instead of making it a field of its
    // own, and the plus becomes %2B so that it cannot be read as a space.
    sharing.ShowShareSheet({.subject = "A&bcc=x", .text = "1+1\n"}, record);
    browser.accepts = [](const std::string&) { return false; };
    sharing.ShowTweetSheet("refused", record);
    EXPECT_TRUE(endings.empty());
    sharing.Deliver();
    // The second call finds nothing left to deliver, so each callback runs once.
    sharing.Deliver();

    using enum ShareResult::Ending;
    EXPECT_THAT(endings, ElementsAre(Finished, Finished, Failed));
    EXPECT_THAT(browser.TakeOpened(),
                ElementsAre("https://twitter.com/intent/tweet?text=Caf%C3%A9%20%231%20%26%20%24%28more%29%3F",
                            "mailto:?subject=A%26bcc%3Dx&body=1%2B1%0A"));
}

TEST(SdlImageCodec, KeepsEveryChannelThroughAPngAndRefusesWhatIsNoPicture) {
    const SdlImageCodec codec;
    // Four bytes a pixel, with alpha 255, 128 and 0. The last pixel is fully transparent and still
    // has to keep its colour 1, 2, 3, which multiplying by alpha would lose.
    const Bitmap bitmap{.width = 1, .height = 3, .pixels = {255, 0, 0, 255, 10, 200, 30, 128, 1, 2, 3, 0}};
    const std::string png = codec.EncodePng(bitmap).value();

    const Bitmap decoded = codec.Decode(png).value();
    EXPECT_EQ(decoded.height, 3);
    EXPECT_EQ(decoded.pixels, bitmap.pixels);
    EXPECT_FALSE(codec.Decode("words"));
    EXPECT_FALSE(codec.Decode(""));
    // A picture of 9 by 9 needs 324 bytes and only 12 are given, so it must be refused before
    // anything reads past them.
    EXPECT_FALSE(codec.EncodePng({.width = 9, .height = 9, .pixels = bitmap.pixels}));
}

TEST(Md5, MatchesTheStandardsExamples) {
    EXPECT_EQ(Md5Hex({}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5Hex("message digest"), "f96b697d7cb7938d525a2f31aaf161d0");
}

} // namespace
} // namespace platform::desktop
