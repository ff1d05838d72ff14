/*
 * Converts text between UTF-8 bytes and code points, and puts the replacement character in place
 * of what is ill-formed in either direction. Decoding takes one sequence at a time off the front
 * of the text. Encoding checks each code point before it writes it. Both sides take their sequence
 * lengths from one table.
 */
#include "engine/text/Utf8.h"

#include <array>
#include <bit>
#include <optional>

namespace engine {
namespace {

constexpr unsigned bitsPerTrailByte = 6;
constexpr unsigned trailMark = 0x80;
constexpr unsigned trailPayload = 0x3F;

/// The first code point that needs a sequence of the indexed length.
constexpr std::array<char32_t, 5> firstOfLength = {0, 0, 0x80, 0x800, 0x10000};

bool IsScalarValue(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return !surrogate && code <= 0x10FFFF;
}

struct Sequence {
    char32_t code;
    std::size_t length;
};

std::optional<Sequence> ReadSequence(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: 0xE2 starts with three, so it leads three bytes. None
    // means ASCII, and a single one is a trail byte out of place.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    if (length == 0) {
        return Sequence{lead, 1};
    }
    if (length == 1 || length >= firstOfLength.size() || length > text.size()) {
        return std::nullopt;
    }
    char32_t code = lead & (0x7FU >> length);
    for (const char byte : text.substr(1, length - 1)) {
        const auto trail = static_cast<unsigned char>(byte);
        if ((trail & ~trailPayload) != trailMark) {
            return std::nullopt;
        }
        code = (code << bitsPerTrailByte) | (trail & trailPayload);
    }
    // Overlong forms end here: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes start at.
    if (code < firstOfLength[length] || !IsScalarValue(code)) {
        return std::nullopt;
    }
    return Sequence{code, length};
}

void AppendSequence(std::string& text, char32_t code) {
    unsigned length = 1;
    while (length + 1 < firstOfLength.size() && code >= firstOfLength[length + 1]) {
        ++length;
    }
    // The cast to char drops the high byte: for length 3 the shift gives 0x1FE0, of which 0xE0
    // stays.
    const unsigned leadMark = length == 1 ? 0 : 0xFF00U >> length;
    unsigned shift = (length - 1) * bitsPerTrailByte;
    text += static_cast<char>(leadMark | (code >> shift));
    while (shift > 0) {
        shift -= bitsPerTrailByte;
        text += static_cast<char>(trailMark | ((code >> shift) & trailPayload));
    }
}

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    decoded.reserve(text.size());
    while (!text.empty()) {
        // A failure skips one byte only, so 0xE2 followed by 'A' still yields the 'A'.
        const Sequence sequence = ReadSequence(text).value_or(Sequence{replacementCharacter, 1});
        decoded += sequence.code;
        text.remove_prefix(sequence.length);
    }
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    encoded.reserve(text.size());
    for (const char32_t code : text) {
        AppendSequence(encoded, IsScalarValue(code) ? code : replacementCharacter);
    }
    return encoded;
}

} // namespace engine
