#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

/// A value for a placeholder of a text: a text, a number, or nothing, which leaves the placeholder empty.
class TextValue {
public:
    TextValue() = default;
    TextValue(std::string text) : _text(std::move(text)) {}
    TextValue(std::string_view text) : _text(text) {}
    TextValue(const char* text) : _text(text) {}
    TextValue(double number);
    TextValue(int number) : TextValue(static_cast<double>(number)) {}

    [[nodiscard]] const std::string& Text() const { return _text; }

private:
    std::string _text;
};

using TextValues = std::vector<TextValue>;

/// User-facing strings.
namespace UFS {

/// The key whose text is its first value and whose second line is its second value.
inline constexpr const char* passValues = "pass_values";

/// The text of `textID` in the current locale with "{1}", "{2}" ... filled in. A key without a text gives
/// an empty one, and is a fault in mode "Debug".
[[nodiscard]] std::string Out(std::string_view textID, const TextValues& textIDVars = {});

/// The same for the key's second line, `textID` + "_2". Empty, and no fault, when there is none.
[[nodiscard]] std::string OutAlternate(std::string_view textID, const TextValues& textIDVars = {});

/// Every key asked for in this run that had no text, sorted.
[[nodiscard]] std::vector<std::string> MissingTexts();

} // namespace UFS

namespace App {

/// Wraps `text` in colour markup. Colour 0 is the theme's light colour; `sizeChange` is like "+5".
[[nodiscard]] std::string Highlight(std::string_view text, std::uint32_t color = 0,
                                    std::string_view sizeChange = {});

} // namespace App
} // namespace wickerlore
