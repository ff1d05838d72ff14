#pragma once

#include "baker/sound/Audio.h"

namespace baker {

/// In LUFS, weighted and gated as ITU-R BS.1770 describes.
[[nodiscard]] double IntegratedLoudness(const Audio& audio);

/// In LUFS, over the loudest fifth of a second: the measure for sounds too short to integrate.
[[nodiscard]] double LoudestMoment(const Audio& audio);

/// In dBFS.
[[nodiscard]] double Peak(const Audio& audio);

/// Amplifies by `decibels`, easing the gain down around any peak that would pass `ceiling` dBFS.
void Amplify(Audio& audio, double decibels, double ceiling);

} // namespace baker
