#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace wickerlore {

/// An enum counting up from 0 beside which `TextsOf(E)` gives the texts of its values, in order.
template <typename E>
concept EnumWithTexts = requires(E value) {
    TextsOf(value);
};

/// The text under which a value is stored, sent, shown or logged.
template <EnumWithTexts E>
[[nodiscard]] constexpr std::string_view ToText(E value) {
    return TextsOf(value).at(static_cast<std::size_t>(value));
}

/// Every value of the enum, in order.
template <EnumWithTexts E>
[[nodiscard]] constexpr auto AllOf() {
    std::array<E, TextsOf(E{}).size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<E>(i);
    }
    return values;
}

template <EnumWithTexts E>
[[nodiscard]] constexpr std::optional<E> FromText(std::string_view text) {
    for (const E value : AllOf<E>()) {
        if (ToText(value) == text) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace wickerlore
