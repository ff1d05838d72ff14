#pragma once

#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t replacementCharacter = U'\uFFFD';

/// Never fails: each byte that is not part of a well-formed sequence becomes `replacementCharacter`.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);

[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);

} // namespace engine
