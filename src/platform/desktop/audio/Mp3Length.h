#pragma once

#include <optional>
#include <string_view>

namespace platform::desktop {

/// The playing time of an MP3 file, from its frame headers alone, so that it is known without a sound device.
/// The encoder's padding is left out, as a decoder leaves it out. None when the bytes hold no MP3 frame.
[[nodiscard]] std::optional<double> Mp3LengthMs(std::string_view bytes);

} // namespace platform::desktop
