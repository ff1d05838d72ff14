/*
 * Turns a list with one icon to a line into a single XML set of svg elements. IconListToSet reads
 * the lines in order and keeps the settings that apply to the icons below them. IconMarkup splits
 * an icon's recipe at "+", and LayerMarkup writes one element for each layer, with defaults that
 * depend on the layer's position.
 */
#include "baker/pictures/IconList.h"

#include "baker/pictures/Expression.h"
#include "baker/support/Problems.h"
#include "baker/support/Words.h"
#include "baker/support/Xml.h"

namespace baker {

namespace {

/// Splits at `separator`, except within quotes, brackets and braces.
std::vector<std::string> SplitOutsideBrackets(std::string_view text, char separator) {
    // A newline can serve as the mark because the list is cut into lines before any text comes
    // here. At '+', "a(x=1+2)+b" gives "a(x=1+2)" and "b", since the first plus lies within the
    // bracket.
    std::string marked(text);
    int depth = 0;
    bool quoted = false;
    for (char& letter : marked) {
        quoted = quoted != (letter == '"');
        if (!quoted) {
            depth += static_cast<int>(letter == '(' || letter == '{');
            depth -= static_cast<int>(letter == ')' || letter == '}');
            letter = letter == separator && depth == 0 ? '\n' : letter;
        }
    }
    return Split(marked, "\n");
}

// Cuts at the first separator only, so "x=a=b" gives "x" and "a=b". Without a separator the second
// half is empty.
std::pair<std::string, std::string> SplitOnce(std::string_view text, char separator) {
    const std::size_t at = text.find(separator);
    return {Trim(text.substr(0, at)), at == std::string_view::npos ? "" : Trim(text.substr(at + 1))};
}

/// Where a layer goes when the line does not say: the first fills the grid, later ones are badges.
Parameters DefaultAttributes(std::string_view element, std::size_t layer, bool placed) {
    if (element == "text") {
        return {{"x", layer == 0 || placed ? "16" : "23"},
                {"y", layer == 0 ? "22" : "30"},
                {"font-size", layer == 0 ? "18" : "14"},
                {"text-anchor", "middle"},
                {"fill", "#fff"},
                {"outline", "1.3"}};
    }
    const std::string size = element == "icon" ? "size" : "width";
    if (element == "part") {
        return {{"x", "16"}, {"y", "16"}};
    }
    // A later layer that sets only x or y gets 16 for the other, not the corner.
    if (layer == 0 || placed) {
        return {{"x", "16"}, {"y", "16"}, {size, layer == 0 ? "32" : "17"}};
    }
    // The second layer goes to the lower right and all later ones to the upper left. Centred there
    // and 17 across, they span 15 to 32 and 0 to 17 of the grid.
    const std::string corner = layer == 1 ? "23.5" : "8.5";
    return {{"x", corner}, {"y", corner}, {size, "17"}, {"outline", "1"}};
}

std::string LayerMarkup(std::string_view layer, std::size_t index) {
    auto [head, settings] = SplitOnce(layer, '(');
    if (!settings.empty() && !settings.ends_with(')')) {
        Fail("the bracket in \"{}\" is not closed", layer);
    }
    Parameters attributes;
    // Without settings, size() - 1 wraps round to npos, and substr still gives an empty text.
    for (const std::string& setting : SplitOutsideBrackets(settings.substr(0, settings.size() - 1), ' ')) {
        const auto [name, value] = SplitOnce(setting, '=');
        attributes[name] = ReplaceAll(value, "\"", "");
    }

    const auto [element, name] = SplitOnce(head.find(':') == std::string::npos ? "icon:" + head : head, ':');
    if (element != "icon" && element != "part" && element != "picture" && element != "text") {
        Fail("there is no kind of layer \"{}\"", element);
    }
    // merge adds only the keys that are not there yet, so what the line says wins over the
    // defaults.
    attributes.merge(DefaultAttributes(element, index, attributes.contains("x") || attributes.contains("y")));
    if (element != "text") {
        attributes["name"] = name;
    }

    std::string markup = "<" + element;
    // The map gives the keys in sorted order: a second layer "star" gets name, outline 1, size 17,
    // x 23.5 and y 23.5.
    for (const auto& [key, value] : attributes) {
        markup += fmt::format(" {}=\"{}\"", key, EscapeXml(value));
    }
    return markup + (element == "text" ? ">" + EscapeXml(ReplaceAll(name, "\"", "")) + "</text>" : "/>");
}

std::string IconMarkup(std::string_view line, const Parameters& settings) {
    const auto [name, recipe] = SplitOnce(line, '=');
    if (recipe.empty()) {
        Fail("expected NAME = LAYERS");
    }
    // IconListToSet puts in all three keys before the first line, so these lookups find them.
    const std::string& effect = settings.at("@effect");
    // An effect gets room outside the grid of 32: the larger box runs from -1.5 to 33.5 across and
    // from -1 to 34 down.
    std::string markup =
        fmt::format(R"(<svg name="{0}" width="{1}" height="{1}" viewBox="{2}" effect="{3}">)",
                    EscapeXml(settings.at("@prefix") + name), settings.at("@size"),
                    effect.empty() ? "0 0 32 32" : "-1.5 -1 35 35", effect);
    std::size_t index = 0;
    for (const std::string& layer : SplitOutsideBrackets(recipe, '+')) {
        markup += LayerMarkup(layer, index++);
    }
    return markup + "</svg>";
}

} // namespace

std::string IconListToSet(std::string_view list) {
    Parameters settings{{"@prefix", ""}, {"@size", "38"}, {"@effect", "outline shadow"}};
    std::string set = "<set>";
    for (const std::string& line : Split(list, "\n")) {
        try {
            // A setting holds until it is given again. Only the three known names count: "@width
            // 40" is read as an icon and fails for want of a recipe.
            if (const auto [setting, value] = SplitOnce(line, ' '); settings.contains(setting)) {
                settings[setting] = value == "none" ? "" : EscapeXml(value);
            } else if (!line.starts_with('#')) {
                set += IconMarkup(line, settings);
            }
        } catch (const std::exception& failure) {
            Fail("in \"{}\": {}", line, failure.what());
        }
    }
    return set + "</set>";
}

} // namespace baker
