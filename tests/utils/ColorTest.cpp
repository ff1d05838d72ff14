/*
 * Checks colour arithmetic on packed 0xRRGGBB values.
 */
#include "utils/Color.h"

#include <gtest/gtest.h>

namespace wickerlore::Color {
namespace {

TEST(Color, BlendsCutEachChannelTowardZero) {
    EXPECT_EQ(bleach(0x20A1FF, 0.5), 0x8FD0FFU);
    // 0xA1 is 161, and 161 * 0.6 = 96.6 is cut to 96, or 0x60.
    EXPECT_EQ(darken(0x20A1FF, 0.4), 0x136099U);
    EXPECT_EQ(darken(0x20A1FF, 0.7), 0x09304CU);
    EXPECT_EQ(desaturate(0xFF0000, 0.5), 0xBF4040U);
}

TEST(Color, BrighteningStaysWithinEachChannel) {
    EXPECT_EQ(brighten(0xFF0000, 0.5), 0xFF7F7FU);
    // The shift of -25.5 is itself cut to -25, so 0x20 gives 7, while 0x10 stops at 0.
    EXPECT_EQ(brighten(0x102030, -0.1), 0x000717U);
    EXPECT_EQ(brighten(0x102030, 1e300), 0xFFFFFFU);
}

} // namespace
} // namespace wickerlore::Color
