/*
 * Turns UTF-8 text into characters that each carry a size and an optional colour, and turns such
 * characters back into plain UTF-8. The reader copies text up to the next `<` or `&`, tries a tag
 * there, then an entity, and failing both keeps that one character as text. The small helpers take
 * a view by reference and cut what they recognise off its front, so the view itself is the reading
 * position. Open font tags form a stack whose top styles each new character.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

namespace engine {
namespace {

// These bounds hold for sizes given in font tags; the field's own size is used as it comes.
constexpr double smallestSize = 1;
constexpr double largestSize = 127;
constexpr std::uint32_t largestColor = 0xFFFFFF;

// Names must be in lower case here, because `Take` lowers only the text it compares. Replaced
// characters go straight to the output and are not read again, so `&amp;lt;` shows as `&lt;`.
constexpr std::array<std::pair<std::string_view, char32_t>, 6> entities = {{
    {"&lt;", U'<'},
    {"&gt;", U'>'},
    {"&amp;", U'&'},
    {"&quot;", U'"'},
    {"&apos;", U'\''},
    {"&nbsp;", U'\u00A0'},
}};

// Changes ASCII letters only, so the bytes of longer UTF-8 sequences pass through unaltered.
char ToLower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

/// Drops `word`, given in lower case, from the front of `text` if it is there in any case.
bool Take(std::string_view& text, std::string_view word) {
    // A text shorter than `word` gives a shorter piece and so compares unequal. On failure `text`
    // is left as it was, which lets callers try one word after another.
    if (!std::ranges::equal(text.substr(0, word.size()), word, {}, ToLower)) {
        return false;
    }
    text.remove_prefix(word.size());
    return true;
}

// The stop itself stays in `text`. Without a stop, everything is taken.
std::string_view TakeUntil(std::string_view& text, std::string_view stops) {
    const std::string_view taken = text.substr(0, text.find_first_of(stops));
    text.remove_prefix(taken.size());
    return taken;
}

void SkipBlanks(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));
}

/// The `="value"` of an attribute; the quotes may be single or absent.
std::optional<std::string_view> TakeValue(std::string_view& text) {
    SkipBlanks(text);
    if (!Take(text, "=")) {
        return std::nullopt;
    }
    SkipBlanks(text);
    for (const std::string_view quote : {"\"", "'"}) {
        if (Take(text, quote)) {
            const std::string_view value = TakeUntil(text, quote);
            // A quote that is not closed makes the value malformed.
            return Take(text, quote) ? std::optional(value) : std::nullopt;
        }
    }
    return TakeUntil(text, " ");
}

std::optional<std::uint32_t> ReadNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    const char* const end = digits.data() + digits.size();
    const std::from_chars_result result = std::from_chars(digits.data(), end, number, base);
    // The whole of `digits` must be a number: "12px" stops early, and an empty or overflowing one
    // sets an error.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}

/// Leading zeros may be left out: "#DBFF" is 0x00DBFF.
std::optional<std::uint32_t> ReadColor(std::string_view value) {
    const std::optional<std::uint32_t> color = Take(value, "#") ? ReadNumber(value, 16) : std::nullopt;
    // An empty optional compares less than any number, so a failed read passes this test and is
    // returned as none.
    return color <= largestColor ? color : std::nullopt;
}

std::optional<double> ReadSize(std::string_view value, double outerSize) {
    // Zero marks an absolute size. With an outer size of 12, "+2" gives 14, "2" gives 2, and "-20"
    // gives -8, which is clamped to 1.
    const double sign = Take(value, "+") ? 1 : (Take(value, "-") ? -1 : 0);
    const std::optional<std::uint32_t> amount = ReadNumber(value, 10);
    if (!amount) {
        return std::nullopt;
    }
    return std::clamp(sign == 0 ? *amount : outerSize + sign * *amount, smallestSize, largestSize);
}

/// `style` as the attributes of a font tag change it, or none when they are malformed.
std::optional<StyledCharacter> ReadFontAttributes(std::string_view attributes, StyledCharacter style) {
    // Attributes apply in turn to the same style, so a repeated "+2" adds up. With no attributes
    // the outer style comes back unchanged, and a bare `<font>` still opens a level for `</font>`
    // to close.
    for (SkipBlanks(attributes); !attributes.empty(); SkipBlanks(attributes)) {
        const bool isColor = Take(attributes, "color");
        if (!isColor && !Take(attributes, "size")) {
            return std::nullopt;
        }
        const std::string_view value = TakeValue(attributes).value_or("");
        if (isColor) {
            style.color = ReadColor(value);
            if (!style.color) {
                return std::nullopt;
            }
        } else if (const std::optional<double> size = ReadSize(value, style.size)) {
            style.size = *size;
        } else {
            return std::nullopt;
        }
    }
    return style;
}

void AppendText(StyledText& styled, std::string_view text, StyledCharacter style) {
    for (const char32_t code : DecodeUtf8(text)) {
        // Dropping carriage returns makes a CR LF pair count as one line break.
        if (code != U'\r') {
            style.code = code;
            styled.push_back(style);
        }
    }
}

class MarkupReader {
public:
    // `_rest` only views the text, which must outlive the reader. `_styles` starts with one entry
    // and `ApplyTag` refuses to pop the last, so `back()` is valid throughout.
    MarkupReader(std::string_view text, double size) : _rest(text), _styles{{.size = size}} {}

    StyledText Read() && {
        while (!_rest.empty()) {
            AppendText(_styled, TakeUntil(_rest, "<&"), _styles.back());
            if (!_rest.empty() && !ReadTag() && !ReadEntity()) {
                // The front is `<` or `&` here, a single byte, so it needs no decoding. Removing
                // it also guarantees that the loop moves on.
                Append(static_cast<char32_t>(_rest.front()));
                _rest.remove_prefix(1);
            }
        }
        return std::move(_styled);
    }

private:
    void Append(char32_t code) { _styled.emplace_back(_styles.back()).code = code; }

    bool ReadEntity() {
        for (const auto& [name, code] : entities) {
            if (Take(_rest, name)) {
                Append(code);
                return true;
            }
        }
        return false;
    }

    bool ReadTag() {
        // Works on a copy, so that a refused tag leaves `_rest` at its `<`.
        std::string_view rest = _rest;
        if (!Take(rest, "<")) {
            return false;
        }
        // Stopping at `<` too lets a stray one stand: in "a < b<br>" the first is refused and kept
        // as text, and the break is still read.
        const std::string_view tag = TakeUntil(rest, "<>");
        if (!Take(rest, ">") || !ApplyTag(tag)) {
            return false;
        }
        _rest = rest;
        return true;
    }

    bool ApplyTag(std::string_view tag) {
        if (Take(tag, "br")) {
            // Accepts `<br/>` and `<br />`, but leaves a word such as `<brown>` in the text.
            if (tag.find_first_not_of(" /") != std::string_view::npos) {
                return false;
            }
            Append(U'\n');
            return true;
        }
        if (Take(tag, "/font")) {
            if (!tag.empty() || _styles.size() == 1) {
                return false;
            }
            _styles.pop_back();
            return true;
        }
        const auto style = Take(tag, "font") ? ReadFontAttributes(tag, _styles.back()) : std::nullopt;
        if (style) {
            _styles.push_back(*style);
        }
        return style.has_value();
    }

    std::string_view _rest;
    /// The field's own style, then one for each open font tag.
    std::vector<StyledCharacter> _styles;
    StyledText _styled;
};

} // namespace

StyledText ParsePlainText(std::string_view text, double size) {
    StyledText styled;
    styled.reserve(text.size());
    AppendText(styled, text, {.size = size});
    return styled;
}

StyledText ParseMarkup(std::string_view text, double size) {
    return MarkupReader(text, size).Read();
}

// Nothing is escaped again: text read from `&lt;br&gt;` comes out as `<br>`, which `ParseMarkup`
// would take for a line break.
std::string ToPlainText(const StyledText& text) {
    std::u32string codes(text.size(), U' ');
    std::ranges::transform(text, codes.begin(), &StyledCharacter::code);
    return EncodeUtf8(codes);
}

} // namespace engine
