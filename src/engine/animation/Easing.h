#pragma once

namespace engine {

enum class Easing { Linear, EaseIn, EaseOut, EaseInOut };

/// How far along a movement is when `ratio` of its time has passed; both run from 0 to 1.
[[nodiscard]] double Ease(Easing easing, double ratio);

} // namespace engine
