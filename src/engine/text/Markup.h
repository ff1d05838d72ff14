#pragma once

#include "engine/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct StyledCharacter {
    char32_t code = 0;
    double size = 0;
    /// None takes the colour of the text field.
    std::optional<Rgb> color;
};

using StyledText = std::vector<StyledCharacter>;

/// Every character as it stands, at one size.
[[nodiscard]] StyledText ParsePlainText(std::string_view text, double size);

/// Understands `<font color="#RRGGBB" size="+2">`, `</font>`, `<br>` and the common entities, in either
/// case. Whatever else looks like markup stays in the text.
[[nodiscard]] StyledText ParseMarkup(std::string_view text, double size);

/// What a reader sees of `text`, as UTF-8.
[[nodiscard]] std::string ToPlainText(const StyledText& text);

} // namespace engine
