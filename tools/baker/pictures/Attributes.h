#pragma once

#include "baker/pictures/Expression.h"

#include <initializer_list>
#include <optional>

namespace baker {

/// An element's evaluated attributes. Each is taken out by whatever acts on it; the rest are passed on.
class Attributes {
public:
    void Set(const std::string& name, std::string value) { _values[name] = std::move(value); }

    std::optional<std::string> Take(std::string_view name);
    std::optional<double> TakeNumber(std::string_view name);
    Attributes TakeAll(std::initializer_list<std::string_view> names);

    [[nodiscard]] const Parameters& Rest() const { return _values; }

    /// `content` inside an element with these attributes.
    [[nodiscard]] std::string Element(std::string_view tag, std::string_view content) const;

    /// `content` inside a group with these attributes, or alone if there are none.
    [[nodiscard]] std::string Group(const std::string& content) const;

private:
    Parameters _values;
};

} // namespace baker
