#pragma once

#include "engine/Color.h"
#include "engine/animation/Easing.h"

namespace controls {

enum class TransitionKind {
    /// Through `Transition::color`.
    ColorFade,
    /// The new screen moves up over the old one.
    CoverUp,
    /// The screens are two sides of a cube that rolls downward.
    CubeDown,
    FadeIn,
    FadeOut,
    Crossfade,
    /// The screens are the two sides of a card.
    FlipLeft,
    /// The new screen shows through a growing circle.
    IrisOpen,
    /// The old screen shows through a shrinking circle.
    IrisClose,
    /// The old screen moves off the new one.
    RevealLeft,
    SlideLeft,
    SlideUp,
    WipeLeft,
};

struct Transition {
    TransitionKind kind = TransitionKind::Crossfade;
    double seconds = 0.5;
    engine::Easing easing = engine::Easing::EaseOut;
    engine::Rgb color = engine::black;
};

} // namespace controls
