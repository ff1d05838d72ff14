#pragma once

#include "platform/desktop/audio/Speaker.h"

namespace platform::desktop {

/// The system's sound device, through SDL_mixer; null when there is none. One is open at a time, and it must
/// outlive its recordings.
[[nodiscard]] std::unique_ptr<Speaker> OpenMixerSpeaker();

} // namespace platform::desktop
