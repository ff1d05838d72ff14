/*
 * Reads the icon set from JSON into a map of SVG bodies and hands out copies by name, with colours
 * swapped on request.
 */
#include "baker/pictures/IconSet.h"

#include "baker/pictures/Colour.h"
#include "baker/support/Problems.h"
#include "baker/support/Words.h"

#include <nlohmann/json.hpp>

#include <map>

namespace baker {

namespace {

std::string Recolour(std::string markup, std::string_view swaps) {
    std::map<std::string, std::string> replacements;
    for (const std::string& swap : Split(swaps)) {
        const std::vector<std::string> pair = Split(swap, ">");
        if (pair.size() != 2) {
            Fail("\"{}\" is not of the form FROM>TO", swap);
        }
        // Parsing and writing back gives both sides one spelling to compare. If a colour is listed
        // twice, its last target counts.
        replacements[Colour::Parse(pair[0]).ToText()] = pair[1];
    }

    constexpr std::string_view opening = "=\"#";
    for (std::size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
        // Moves on to the "#". The next search starts there, so a new colour is not swapped again,
        // and "#f00>#00f #00f>#f00" exchanges the two.
        at += opening.size() - 1;
        const std::size_t length = markup.find('"', at) - at;
        // Values that do not parse as a colour, such as a reference to "#clip", stay as they are.
        if (const std::optional<Colour> colour = Colour::TryParse(markup.substr(at, length))) {
            if (const auto found = replacements.find(colour->ToText()); found != replacements.end()) {
                markup.replace(at, length, found->second);
            }
        }
    }
    return markup;
}

} // namespace

IconSet::IconSet(const fs::path& file) {
    const nlohmann::json set = nlohmann::json::parse(ReadFile(file));
    for (const auto& icon : set.at("icons").items()) {
        _icons[icon.key()] = icon.value().at("body");
    }
}

std::string IconSet::Markup(const std::string& name, std::string_view swaps) const {
    const auto found = _icons.find(name);
    if (found == _icons.end()) {
        Fail("there is no icon \"{}\"", name);
    }
    return swaps.empty() ? found->second : Recolour(found->second, swaps);
}

} // namespace baker
