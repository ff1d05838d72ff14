/*
 * Maps a time ratio to progress by cubic curves, with the easing-out ones made by mirroring the
 * cube; linear falls through to the ratio itself.
 */
#include "engine/animation/Easing.h"

namespace engine {
namespace {

double Cubed(double value) {
    return value * value * value;
}

} // namespace

double Ease(Easing easing, double ratio) {
    switch (easing) {
    case Easing::Linear:
        break;
    case Easing::EaseIn:
        return Cubed(ratio);
    case Easing::EaseOut:
        return 1 - Cubed(1 - ratio);
    case Easing::EaseInOut:
        // The halves meet in the middle: at 0.5 both give 4 * 0.125 = 0.5.
        return ratio < 0.5 ? 4 * Cubed(ratio) : 1 - 4 * Cubed(1 - ratio);
    }
    return ratio;
}

} // namespace engine
