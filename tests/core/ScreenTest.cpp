/*
 * Checks how a screen in pixels and the device's description turn into layout units, asset folder,
 * platform and top offset, and where anchored objects then land. The sizer and the device lookup
 * are given their input directly. Anchoring is not given a screen size, so that test depends on
 * the running driver.
 */
#include "core/DeviceInfo.h"
#include "core/display/Position.h"
#include "core/display/ScreenSizer.h"
#include "engine/display/Quad.h"
#include "platform/System.h"
#include "support/play/Driver.h"

#include <gtest/gtest.h>

namespace wickerlore::play {
namespace {

TEST(ScreenSizer, FitsTheDesignSpaceToPhonesTabletsAndLandscapeWindows) {
    struct Case {
        double width, height;
        const char* folder;
        double maxWidth, maxHeight;
    };
    // An upright screen is always 320 units wide and a landscape one 480 high. So 750 / 320 = 2.34
    // gives 1334 / 2.34 = 569.17, and 1080 / 480 = 2.25 gives 1920 / 2.25 = 853.33. A scale of 2
    // takes the folder "x2", the larger ones here "x4".
    for (const Case& c : {Case{640, 1136, "x2", 320, 568},
                          {750, 1334, "x4", 320, 569.17},
                          {1536, 2048, "x4", 320, 426.67},
                          {1920, 1080, "x4", 853.33, 480}}) {
        const ScreenMetrics metrics = ScreenSizer::Measure(c.width, c.height, {});
        EXPECT_EQ(metrics.contentFolder, c.folder);
        EXPECT_NEAR(metrics.maxWidth, c.maxWidth, 0.01);
        EXPECT_NEAR(metrics.maxHeight, c.maxHeight, 0.01);
    }
}

TEST(DeviceInfo, KnowsNotchedAndLowMemoryModels) {
    const Driver driver;
    struct Case {
        const char *runtime, *system;
        Platform platform;
        bool isLowMemory;
        double topOffset;
    };
    // The model may stand behind other words, as in the first case. The last case repeats a
    // low-memory model under Android, where it must not count.
    for (const Case& c : {Case{"IOS 1", "OS 12 iPhone10,3", Platform::IOS, false, 24},
                          {"IOS 1", "iPad2,1", Platform::IOS, true, 0},
                          {"IOS 1", "iPhone2,1", Platform::IOS, true, 0},
                          {"IOS 1", "iPhone4,1", Platform::IOS, false, 0},
                          {"AND 1", "iPhone2,1", Platform::Android, false, 0}}) {
        const DeviceProfile profile = DeviceInfo::GetDeviceInfo({c.runtime, c.system, "ARM"}, Mode::Release);
        EXPECT_EQ(profile.platform, c.platform) << c.system;
        EXPECT_EQ(profile.isLowMemory, c.isLowMemory) << c.system;
        // The screen is the same in all cases, so a different offset can come only from the
        // profile.
        EXPECT_EQ(ScreenSizer::Measure(640, 1136, profile).topOffset, c.topOffset) << c.system;
    }
    EXPECT_EQ(DeviceInfo::GetDeviceInfo({"LNX 1", "Linux", "x86"}, Mode::Debug).platform, Platform::Other);
}

TEST(Position, AnchorsInWholeUnits) {
    const Driver driver;
    engine::Quad box(100, 41);
    Position::AnchorTo(box, Anchor::Center);
    // On a screen of 320 by 568 the centre is (110, 263.5), and the half goes up to 264.
    EXPECT_EQ(box.Position(), (engine::Point{110, 264}));
    Position::AnchorTo(box, Anchor::BottomRight, {0, -37.5});
    // 568 - 41 - 37.5 = 489.5 becomes 490.
    EXPECT_EQ(box.Position(), (engine::Point{220, 490}));

    engine::Quad badge(15, 10);
    Position::AnchorTo(badge, Anchor::Bottom, box);
    // Anchored to the box instead of the screen: 220 + (100 - 15) / 2 = 262.5 becomes 262, so
    // halves go to the even neighbour. The bottom edges meet at 531.
    EXPECT_EQ(badge.Position(), (engine::Point{262, 521}));
}

} // namespace
} // namespace wickerlore::play
