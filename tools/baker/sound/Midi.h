#pragma once

#include <string_view>

namespace baker {

/// Seconds from the start of a standard MIDI file to the half beat on which it ends.
[[nodiscard]] double MidiDuration(std::string_view file);

} // namespace baker
