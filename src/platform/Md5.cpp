/*
 * Hashes the bytes with MD5Data, which returns the local buffer; the returned string copies it.
 */
#include "platform/Md5.h"

#include <md5.h>

#include <array>
#include <cstdint>

namespace platform {

std::string Md5Hex(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digest{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digest.data());
}

} // namespace platform
