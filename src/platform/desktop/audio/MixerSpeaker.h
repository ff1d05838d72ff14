#pragma once

#include "platform/desktop/audio/Speaker.h"

namespace platform::desktop {

/// The system's sound device, through SDL_mixer; null when there is none, with SDL's error telling why.
/// Opening writes nothing to stderr. One is open at a time, and it must outlive its recordings.
[[nodiscard]] std::unique_ptr<Speaker> OpenMixerSpeaker();

} // namespace platform::desktop
