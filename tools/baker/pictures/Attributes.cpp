/*
 * Holds an element's attributes while its handlers pick out those they act on. Taking removes, so
 * what is left at the end is what Element and Group write out or Rest hands on; an attribute taken
 * by one handler is therefore not seen by the next.
 */
#include "baker/pictures/Attributes.h"

#include "baker/support/Words.h"
#include "baker/support/Xml.h"

#include <fmt/core.h>

namespace baker {

std::optional<std::string> Attributes::Take(std::string_view name) {
    const auto found = _values.find(name);
    if (found == _values.end()) {
        return std::nullopt;
    }
    // extract unlinks the node without copying, so its value can be moved out.
    return std::move(_values.extract(found).mapped());
}

std::optional<double> Attributes::TakeNumber(std::string_view name) {
    const std::optional<std::string> text = Take(name);
    return text ? std::optional(ToNumber(*text)) : std::nullopt;
}

Attributes Attributes::TakeAll(std::initializer_list<std::string_view> names) {
    Attributes taken;
    for (const std::string_view name : names) {
        // Names that are not set are skipped, so the result can be empty, and its Group then adds
        // no wrapper.
        if (std::optional<std::string> value = Take(name)) {
            taken.Set(std::string(name), std::move(*value));
        }
    }
    return taken;
}

std::string Attributes::Element(std::string_view tag, std::string_view content) const {
    std::string list;
    for (const auto& [name, value] : _values) {
        list += fmt::format(" {}=\"{}\"", name, EscapeXml(value));
    }
    return fmt::format("<{0}{1}>{2}</{0}>", tag, list, content);
}

std::string Attributes::Group(const std::string& content) const {
    return _values.empty() ? content : Element("g", content);
}

} // namespace baker
