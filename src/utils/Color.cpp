/*
 * Takes packed colours apart into channels of 0 to 255, does its arithmetic on each channel and
 * packs the results again. Every packed result goes through the clamp in Channel, so no channel
 * can spill into its neighbour.
 */
#include "utils/Color.h"

#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore::Color {
namespace {

constexpr int fullChannel = 0xFF;

Rgb Channel(int value) {
    return static_cast<Rgb>(std::clamp(value, 0, fullChannel));
}

Rgb FromChannels(int red, int green, int blue) {
    return Channel(red) << 16U | Channel(green) << 8U | Channel(blue);
}

} // namespace

int getR(Rgb color) {
    return getB(color >> 16U);
}

int getG(Rgb color) {
    return getB(color >> 8U);
}

int getB(Rgb color) {
    return static_cast<int>(color & fullChannel);
}

// A modifier of 0.5 gives a step of 127, cut from 127.5, and turns 0x204080 into 0x9FBFFF.
Rgb brighten(Rgb color, double modifier) {
    const int step = Maths::ToInt(fullChannel * std::clamp(modifier, -1.0, 1.0));
    return FromChannels(getR(color) + step, getG(color) + step, getB(color) + step);
}

Rgb blend(Rgb first, Rgb second, double percent) {
    const auto mix = [&](auto channelOf) {
        return Maths::ToInt(channelOf(first) * (1 - percent) + channelOf(second) * percent);
    };
    return FromChannels(mix(getR), mix(getG), mix(getB));
}

// Moves toward one fixed grey, not the colour's own brightness, so at 1 even white becomes
// 0x808080.
Rgb desaturate(Rgb color, double percent) {
    return blend(color, grey, percent);
}

Rgb bleach(Rgb color, double percent) {
    return blend(color, white, percent);
}

Rgb darken(Rgb color, double percent) {
    return blend(color, black, percent);
}

} // namespace wickerlore::Color
