/*
 * Shows an image that fades in, stays and fades out, and disposes of itself when its life span is
 * over.
 */
#include "screens/gameplay/TapObject.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/timing/GameJuggler.h"
#include "ui/graphics/Animations.h"
#include "utils/Maths.h"

namespace wickerlore {
namespace {

constexpr double fadeSeconds = 1;
constexpr double driftSeconds = 3;
constexpr double farthestDrift = 20;

} // namespace

TapObject::TapObject(std::string_view textureName, double lifeSpan) : Image(Assets::GetTexture(textureName)) {
    Debug::Trace("icon is: {}", textureName);
    CenterPivot();
    const auto unload = Guard([this] { Dispose(); });
    // Two fades of one second need two seconds, so a shorter life has none and ends at once.
    if (lifeSpan < 2 * fadeSeconds) {
        GameJuggler::DelayCall("removeTapObjectDelayedCall", lifeSpan, unload);
        return;
    }
    Animations::FadeIn(*this, fadeSeconds);
    // With a life span of 5, the fade-in fills the first second, this call comes at 4 and the
    // object is gone at 5.
    GameJuggler::DelayCall("tapObjectDelayedCall", lifeSpan - fadeSeconds, Guard([this, unload] {
                               Animations::FadeOut(*this, fadeSeconds, unload, {Alpha(), 0});
                           }),
                           {.appendRandomID = true});
}

void TapObject::RandomMovement() {
    const double across = Maths::RandomNumberBetween(App::Random(), -farthestDrift, farthestDrift);
    const double down = Maths::RandomNumberBetween(App::Random(), -farthestDrift, farthestDrift);
    // The target is relative, at most 20 away on each axis.
    Animations::Animate(*this, driftSeconds, {.x = X() + across, .y = Y() + down});
}

} // namespace wickerlore
