/*
 * Turns a text key and a list of values into the string to show: it looks the key up in the
 * current locale, replaces the numbered placeholders and removes those left over. Keys that turn
 * out to have no text are gathered for the run, and MissingTexts lists them.
 */
#include "core/UFS.h"

#include "core/App.h"
#include "core/Debug.h"
#include "core/RunLocal.h"
#include "core/Translations.h"
#include "player/UserData.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <set>

namespace wickerlore {
namespace {

struct MissingKeys {
    std::set<std::string, std::less<>> keys;
};

/// Whether there is a text to look up. A key that should have one and has none is noted.
bool HasText(std::string_view textID) {
    if (textID.empty()) {
        return false;
    }
    if (!App::UserFacingString(textID).empty()) {
        return true;
    }
    // The set keeps a key once, however often it is asked for.
    RunLocal<MissingKeys>().keys.emplace(textID);
    Debug::StopInDebugMode(
        fmt::format("Value missing for: {} (in locale: {})", textID, UserData::User().appVars.locale));
    return false;
}

std::string Fill(std::string text, const TextValues& values) {
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Placeholders count from 1 and values from 0, so values[0] replaces "{1}". The outer
        // pairs of doubled braces are format escapes for literal ones.
        text = Strings::str_replace(fmt::format("{{{}}}", i + 1), values[i].Text(), text);
    }
    return Strings::removeRemainingTextIDVars(text);
}

} // namespace

TextValue::TextValue(double number) : _text(Maths::NumberText(number)) {}

std::string UFS::Out(std::string_view textID, const TextValues& textIDVars) {
    if (textID == passValues) {
        // No table is consulted for this key. With the values "A" and "B", Out gives "A" and
        // OutAlternate gives "B".
        return Fill("{1}", textIDVars);
    }
    return HasText(textID) ? Fill(App::UserFacingString(textID), textIDVars) : "";
}

std::string UFS::OutAlternate(std::string_view textID, const TextValues& textIDVars) {
    if (textID == passValues) {
        return Fill("{2}", textIDVars);
    }
    // The check is made on the main key, so a missing second line is not noted and simply comes
    // out empty.
    return HasText(textID) ? Fill(App::UserFacingString(std::string(textID) + "_2"), textIDVars) : "";
}

std::vector<std::string> UFS::MissingTexts() {
    const auto& keys = RunLocal<MissingKeys>().keys;
    return {keys.begin(), keys.end()};
}

std::string App::Highlight(std::string_view text, std::uint32_t color, std::string_view sizeChange) {
    // The leading space is part of the attribute, so without a size change the tag closes right
    // after the colour.
    const std::string size = sizeChange.empty() ? "" : fmt::format(R"( SIZE="{}")", sizeChange);
    return fmt::format(R"(<FONT COLOR="#{}"{}>{}</FONT>)",
                       Strings::uint2hex(color != 0 ? color : CurrentTheme().lightColor), size, text);
}

} // namespace wickerlore
