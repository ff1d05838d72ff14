/*
 * Checks how a colour component between 0 and 1 becomes a byte, and that a packed colour survives
 * the round trip.
 */
#include "engine/Color.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Color, AComponentBecomesTheNearestByteWithHalvesRoundingUp) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // A component is scaled by 255, rounded and clamped. The 0.5 row tells rounding halves up from
    // rounding them to even, which would give 0; 127.5 gives 128 either way. Not-a-number must
    // become 0.
    for (const auto& [component, byte] :
         std::initializer_list<std::pair<double, std::uint32_t>>{{0, 0},
                                                                 {0.49 / 255, 0},
                                                                 {0.5 / 255, 1},
                                                                 {127.5 / 255, 128},
                                                                 {254.49 / 255, 254},
                                                                 {1, 255},
                                                                 {7, 255},
                                                                 {-0.5, 0},
                                                                 {nan, 0}}) {
        EXPECT_EQ(Rgba::ToByte(component), byte) << component;
    }
    EXPECT_EQ(Rgba::From(0x80FF01).ToRgb(), 0x80FF01u);
}

} // namespace
} // namespace engine
