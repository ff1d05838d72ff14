#pragma once

namespace engine {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// The share of the spare room that lies before the aligned content.
[[nodiscard]] constexpr double LeadingShare(HorizontalAlign align) {
    return align == HorizontalAlign::Left ? 0 : (align == HorizontalAlign::Center ? 0.5 : 1);
}

[[nodiscard]] constexpr double LeadingShare(VerticalAlign align) {
    return align == VerticalAlign::Top ? 0 : (align == VerticalAlign::Center ? 0.5 : 1);
}

} // namespace engine
