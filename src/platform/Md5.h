#pragma once

#include <string>
#include <string_view>

namespace platform {

/// The MD5 digest as 32 lower-case hexadecimal characters.
[[nodiscard]] std::string Md5Hex(std::string_view bytes);

} // namespace platform
