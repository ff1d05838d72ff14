#include "model/save/SafeJson.h"

#include "utils/Maths.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>
#include <vector>

namespace wickerlore::SafeJson {
namespace {

using Json = nlohmann::json;

/// The length of the token that `text` begins with: a quoted text, a number, or any other single byte.
std::size_t TokenLength(std::string_view text) {
    if (text.front() == '"') {
        std::size_t end = 1;
        while (end < text.size() && text[end] != '"') {
            end += text[end] == '\\' ? 2 : 1;
        }
        return std::min(end + 1, text.size());
    }
    if (text.front() >= '0' && text.front() <= '9') {
        return std::min(text.find_first_not_of("0123456789.eE+-"), text.size());
    }
    return 1;
}

bool IsOverflowingNumber(std::string_view token) {
    const bool isNumber = token.front() >= '0' && token.front() <= '9';
    return isNumber && !Maths::ParseNumber(token) &&
           std::isinf(std::strtod(std::string(token).c_str(), nullptr));
}

/// The bytes at the start of `text` that make one character, or that one U+FFFD stands for: a lead byte and
/// those of its continuation bytes that fit, as the serializer's own replacement counts them.
struct Sequence {
    std::size_t length = 1;
    bool isValid = false;
};

Sequence FirstSequence(std::string_view text) {
    const auto byte = [&](std::size_t index) { return static_cast<unsigned char>(text[index]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return {.isValid = lead >= 0x20};
    }
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        high = lead == 0xF4 ? 0x8F : high;
    }
    Sequence sequence;
    for (std::size_t next = 1; next < length; ++next) {
        if (next >= text.size() || byte(next) < low || byte(next) > high) {
            return sequence;
        }
        sequence.length = next + 1;
        low = 0x80;
        high = 0xBF;
    }
    return {.length = sequence.length, .isValid = length > 0};
}

std::optional<unsigned> HexDigit(char digit) {
    if (digit >= '0' && digit <= '9') {
        return static_cast<unsigned>(digit - '0');
    }
    const char lower = static_cast<char>(digit | 0x20);
    if (lower >= 'a' && lower <= 'f') {
        return static_cast<unsigned>(lower - 'a' + 10);
    }
    return std::nullopt;
}

/// The UTF-16 unit that an escape "\uXXXX" at the start of `text` spells; none for any other text.
std::optional<unsigned> EscapedUnit(std::string_view text) {
    constexpr std::size_t length = 6;
    if (text.size() < length || text[0] != '\\' || text[1] != 'u') {
        return std::nullopt;
    }
    unsigned unit = 0;
    for (const char digit : text.substr(2, 4)) {
        const auto value = HexDigit(digit);
        if (!value) {
            return std::nullopt;
        }
        unit = unit * 16 + *value;
    }
    return unit;
}

bool IsHighSurrogate(unsigned unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(unsigned unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

/// How many bytes of the escape at the start of `text` are copied as they stand: a pair of surrogates is
/// one character, while one without its partner stands for none, and is replaced. 0 for a lone surrogate.
std::size_t EscapeLength(std::string_view text) {
    constexpr std::size_t length = 6;
    const auto unit = EscapedUnit(text);
    if (!unit) {
        // "\\" and its kin are two bytes; a backslash before anything else is copied alone.
        return text.size() >= 2 && text[1] >= 0x20 && text[1] < 0x7F ? 2 : 1;
    }
    if (IsHighSurrogate(*unit)) {
        const auto next = EscapedUnit(text.substr(length));
        return next && IsLowSurrogate(*next) ? 2 * length : 0;
    }
    return IsLowSurrogate(*unit) ? 0 : length;
}

/// Appends a quoted text with each raw control character, each byte that is not UTF-8 and each escaped
/// surrogate without its partner replaced by U+FFFD.
void AppendText(std::string& out, std::string_view token) {
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    constexpr std::size_t escapeLength = 6;
    const auto isPlain = [](char byte) { return byte >= 0x20 && byte < 0x7F && byte != '\\'; };
    while (!token.empty()) {
        // Nearly every byte is plain, and a run of them is copied at once.
        const auto plain = std::find_if_not(token.begin(), token.end(), isPlain);
        out.append(token.begin(), plain);
        token.remove_prefix(static_cast<std::size_t>(plain - token.begin()));
        if (token.empty()) {
            break;
        }
        if (token.front() == '\\') {
            const std::size_t length = EscapeLength(token);
            out += length > 0 ? token.substr(0, length) : replacement;
            token.remove_prefix(length > 0 ? length : escapeLength);
        } else {
            const Sequence sequence = FirstSequence(token);
            out += sequence.isValid ? token.substr(0, sequence.length) : replacement;
            token.remove_prefix(sequence.length);
        }
    }
}

/// Writes as `dump` does, but a binary value, which only `Verbatim` makes, as the text that it holds.
class VerbatimWriter {
public:
    explicit VerbatimWriter(std::string& text)
        : _text(text),
          _leaves(nlohmann::detail::output_adapter<char, std::string>(text), ' ',
                  Json::error_handler_t::replace) {}

    void Write(const Json& value) {
        if (value.is_object()) {
            Container('{', value.get_ref<const Json::object_t&>(), '}');
        } else if (value.is_array()) {
            Container('[', value.get_ref<const Json::array_t&>(), ']');
        } else if (value.is_binary()) {
            const auto& bytes = value.get_binary();
            _text.append(bytes.begin(), bytes.end());
        } else {
            _leaves.dump(value, /*pretty_print=*/false, /*ensure_ascii=*/false, /*indent_step=*/0);
        }
    }

private:
    void Container(char open, const auto& entries, char close) {
        _text += open;
        bool isFirst = true;
        for (const auto& entry : entries) {
            _text += std::exchange(isFirst, false) ? "" : ",";
            Entry(entry);
        }
        _text += close;
    }

    void Entry(const Json& element) { Write(element); }

    void Entry(const Json::object_t::value_type& member) {
        Write(Json(member.first));
        _text += ':';
        Write(member.second);
    }

    std::string& _text;
    /// Texts and numbers are written by the library's own serializer, so that they read back the same.
    nlohmann::detail::serializer<Json> _leaves;
};

/// Room for a key and a value that is not verbatim, in most records.
constexpr std::size_t smallValueBytes = 32;

std::size_t VerbatimBytes(const Json& value) {
    if (value.is_binary()) {
        return value.get_binary().size();
    }
    std::size_t bytes = 0;
    if (value.is_structured()) {
        for (const Json& element : value) {
            bytes +=
                VerbatimBytes(element) + (element.is_structured() ? element.size() * smallValueBytes : 0);
        }
    }
    return bytes;
}

} // namespace

std::string Clean(std::string_view text) {
    // A byte-order mark says nothing that UTF-8 needs said. The parser would skip it, but then each value's
    // place in the text would be three bytes off.
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    if (text.starts_with(byteOrderMark)) {
        text.remove_prefix(byteOrderMark.size());
    }
    std::string clean;
    clean.reserve(text.size());
    std::ptrdiff_t depth = 0;
    while (!text.empty()) {
        const std::string_view token = text.substr(0, TokenLength(text));
        text.remove_prefix(token.size());

        if (token == "[" || token == "{") {
            ++depth;
        }
        const bool isTooDeep = depth > maxDepth;
        if (token == "]" || token == "}") {
            --depth;
        }

        if (isTooDeep) {
            clean += depth == maxDepth ? "null" : "";
        } else if (token.front() == '"') {
            AppendText(clean, token);
        } else if (IsOverflowingNumber(token)) {
            clean += Maths::NumberText(std::numeric_limits<double>::max());
        } else {
            clean += token;
        }
    }
    return clean;
}

std::optional<Json> Parse(std::string_view text, std::string* cleaned, std::size_t maxLength) {
    if (text.size() > maxLength) {
        return std::nullopt;
    }
    std::string clean = Clean(text);
    Json value = Json::parse(clean, nullptr, /*allow_exceptions=*/false);
    if (cleaned != nullptr) {
        *cleaned = std::move(clean);
    }
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return std::optional<Json>(std::in_place, std::move(value));
}

std::string Dump(const Json& value) {
    std::string text;
    // A record's text is mostly its verbatim values, and growing it step by step would copy them again.
    text.reserve(VerbatimBytes(value) + value.size() * smallValueBytes);
    VerbatimWriter(text).Write(value);
    return text;
}

Json Verbatim(std::string_view text) {
    return Json::binary(std::vector<std::uint8_t>(text.begin(), text.end()));
}

Json Number(double number) {
    constexpr double largestExactWhole = 9007199254740992; // 2^53
    const double finite = Maths::ToFinite(number);
    if (finite == std::floor(finite) && std::abs(finite) <= largestExactWhole) {
        return Maths::ToInt64(finite);
    }
    return finite;
}

bool IsEmptyText(const Json& value) {
    return value.is_string() && value.get_ref<const std::string&>().empty();
}

std::optional<std::string> AsText(const Json& value) {
    if (value.is_string()) {
        return value.get<std::string>();
    }
    if (value.is_number()) {
        return value.is_number_float() ? Maths::NumberText(value.get<double>()) : value.dump();
    }
    return std::nullopt;
}

std::size_t QuotedBytes(std::string_view text) {
    std::size_t bytes = 0;
    int following = 0;
    for (const char each : text) {
        const auto byte = static_cast<unsigned char>(each);
        if (following > 0 && (byte & 0xC0U) == 0x80U) {
            // Counted with the first byte of its character.
            --following;
            continue;
        }
        following = 0;
        if (byte == '"' || byte == '\\' || byte == '/') {
            bytes += 2;
        } else if (byte < 0x20U) {
            bytes += 6;
        } else if (byte < 0x80U) {
            bytes += 1;
        } else if (byte >= 0xF0U && byte < 0xF8U) {
            following = 3;
            bytes += 12;
        } else {
            // Two or three bytes, or a byte outside any character, which a writer replaces by U+FFFD.
            following = byte >= 0xE0U && byte < 0xF0U ? 2 : byte >= 0xC0U && byte < 0xE0U ? 1 : 0;
            bytes += 6;
        }
    }
    return bytes;
}

std::optional<double> AsNumber(const Json& value) {
    if (value.is_number()) {
        return value.get<double>();
    }
    return value.is_string() ? Maths::ParseNumber(value.get_ref<const std::string&>()) : std::nullopt;
}

std::optional<bool> AsFlag(const Json& value) {
    if (value.is_boolean()) {
        return value.get<bool>();
    }
    if (value == 0 || value == 1 || value == "0" || value == "1") {
        return value == 1 || value == "1";
    }
    if (value == "true" || value == "false") {
        return value == "true";
    }
    return std::nullopt;
}

} // namespace wickerlore::SafeJson
