/*
 * Turns one line of text into a call on the driver and the result into one line of JSON. The word
 * before the first blank is looked up in three tables: commands that take the rest of the line,
 * notices that answer with an empty object, and questions that answer with data. Each handler that
 * takes arguments reads the rest in its own way. Bad input is thrown as `BadCommand` from whatever
 * depth and becomes an `error` object in `RunCommand`; other exceptions go through to the caller.
 */
#include "support/play/Commands.h"

#include "support/platform/Doubles.h"
#include "support/play/Driver.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <nlohmann/json.hpp>

#include <map>

namespace wickerlore::play {
namespace {

using Json = nlohmann::ordered_json;
using Rest = const std::string&;

// Its message is what the caller reads under `error`, so it is worded for the one who typed the
// line.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Gives back exactly `count` numbers or throws, so callers may index the result without a check.
std::vector<double> Numbers(Rest rest, std::size_t count, const char* usage) {
    std::vector<double> numbers;
    for (const std::string& word : Strings::Split(Strings::trim(rest), ' ')) {
        if (const auto number = Maths::ParseNumber(word)) {
            // An empty word that does not parse, as between two blanks in a row, is passed over;
            // any other word that is no number refuses the whole line.
            numbers.push_back(*number);
        } else if (!word.empty()) {
            throw BadCommand(usage);
        }
    }
    if (numbers.size() != count) {
        throw BadCommand(usage);
    }
    return numbers;
}

// Zero passes. Without this check a negative wait would run no frames and a negative drag would
// shrink to one, and the mistake would go unnoticed.
double Duration(double seconds) {
    if (seconds < 0) {
        throw BadCommand("a time cannot be negative");
    }
    return seconds;
}

// The whole trimmed rest must equal one key, so "on off" is refused. Callers name `T` themselves,
// since it cannot be deduced from a braced list.
template <typename T>
T OneOf(Rest rest, const std::map<std::string, T>& words, const char* usage) {
    const auto found = words.find(Strings::trim(rest));
    if (found == words.end()) {
        throw BadCommand(usage);
    }
    return found->second;
}

// "drag 10 80 10 20 0.5" presses at (10, 80) and reaches (10, 20) after 15 frames.
void Drag(Driver& driver, Rest rest) {
    const auto n = Numbers(rest, 5, "usage: drag X1 Y1 X2 Y2 SECONDS");
    driver.Drag({n[0], n[1]}, {n[2], n[3]}, Duration(n[4]));
}

void Tap(Driver& driver, Rest rest) {
    const auto n = Numbers(rest, 2, "usage: tap X Y");
    driver.Tap({n[0], n[1]});
}

void PressKey(Driver& driver, Rest rest) {
    using platform::Key;
    driver.PressKey(OneOf<Key>(rest,
                               {{"backspace", Key::Backspace}, {"tab", Key::Tab}, {"enter", Key::Enter}},
                               "usage: key backspace|tab|enter"));
}

void Shot(Driver& driver, Rest rest) {
    try {
        driver.Shot(Strings::trim(rest));
    } catch (const std::runtime_error& error) {
        // The driver throws a plain runtime_error, which `RunCommand` does not catch; thrown again
        // as this type it becomes an answer.
        throw BadCommand(error.what());
    }
}

Json Look(Driver& driver) {
    const View view = driver.Look();
    Json items = Json::array();
    for (const Item& item : view.items) {
        // The label's key tells the kind. The rectangle is the whole of `bounds`, not the visible
        // `shown`, so the middle of an item that a list cuts off may lie outside the list.
        items.push_back({{item.kind == Item::Kind::Text ? "text" : "texture", item.label},
                         {"x", Maths::round2Decimal(item.bounds.x, 2)},
                         {"y", Maths::round2Decimal(item.bounds.y, 2)},
                         {"width", Maths::round2Decimal(item.bounds.width, 2)},
                         {"height", Maths::round2Decimal(item.bounds.height, 2)},
                         {"inPopUp", item.inPopUp}});
    }
    return {
        {"screen", view.screen}, {"popUp", view.popUp}, {"inputLocked", view.inputLocked}, {"items", items}};
}

Json Sent(Driver& driver) {
    Json hits = Json::array();
    for (const std::string& hit : driver.Device().TakeAnalyticsHits()) {
        // Parsed so that the hit nests as JSON instead of as an escaped string.
        hits.push_back(Json::parse(hit));
    }
    return {{"urls", driver.Device().Browser().TakeOpened()}, {"analytics", hits}};
}

Json Missing(Driver& driver) {
    const MissingNames missing = driver.Missing();
    return {{"assets", missing.assets}, {"texts", missing.texts}};
}

// Asking starts a new count: a second "stats" covers just the frames since the first.
Json Stats(Driver& driver) {
    const FrameStats stats = driver.TakeStats();
    return {{"frames", stats.frames},
            {"drawn", stats.drawn},
            {"drawCalls", stats.drawCalls},
            {"updateMs", stats.updateMs},
            {"drawMs", stats.drawMs},
            {"displayObjects", stats.displayObjects},
            {"textureBytes", stats.textureBytes}};
}

// The rest arrives untrimmed, which matters to "type": with two blanks after the word, the second
// one is typed.
const std::map<std::string, void (*)(Driver&, Rest)> commandsWithArguments = {
    {"wait",
     [](Driver& driver, Rest rest) { driver.Wait(Duration(Numbers(rest, 1, "usage: wait SECONDS")[0])); }},
    {"tap", Tap},
    {"drag", Drag},
    {"type", [](Driver& driver, Rest rest) { driver.Type(rest); }},
    {"key", PressKey},
    {"shot", Shot},
    {"draw",
     [](Driver& driver, Rest rest) {
         driver.SetDrawing(OneOf<bool>(rest, {{"on", true}, {"off", false}}, "usage: draw on|off"));
     }},
};

// These are pointers to methods without parameters, so a driver method that needs a value belongs
// in the table above.
const std::map<std::string, void (Driver::*)()> notices = {
    {"deactivate", &Driver::Deactivate},
    {"activate", &Driver::Activate},
    {"lose-context", &Driver::LoseContext},
    {"quit", &Driver::Quit},
};

const std::map<std::string, Json (*)(Driver&)> questions = {
    {"look", Look},
    {"record", [](Driver& driver) { return Json::parse(driver.Record()); }},
    {"heard",
     [](Driver& driver) {
         return Json{{"sounds", driver.Device().TakeSoundsStarted()}};
     }},
    {"sent", Sent},
    {"missing", Missing},
    {"stats", Stats},
};

Json Run(Driver& driver, const std::string& name, Rest rest) {
    // Looked up first, because these are the commands that may have something after the name.
    if (commandsWithArguments.contains(name)) {
        commandsWithArguments.at(name)(driver, rest);
        return Json::object();
    }
    // Checked before the arguments, so that a misspelt name with arguments is reported as unknown.
    if (!notices.contains(name) && !questions.contains(name)) {
        throw BadCommand("unknown command: " + name);
    }
    if (!Strings::trim(rest).empty()) {
        throw BadCommand(name + " takes no arguments");
    }
    if (questions.contains(name)) {
        return questions.at(name)(driver);
    }
    (driver.*notices.at(name))();
    return Json::object();
}

// The indent of -1 keeps line breaks out of the answer. Bytes that are not valid UTF-8, which an
// unknown command's name can carry into the error text, are replaced; by default `dump` would
// throw on them.
std::string OneLine(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace

Answer RunCommand(Driver& driver, std::string_view line) {
    // A line that ended in CR LF still has its CR here, and it would become part of the name or
    // the last argument.
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    const std::size_t blank = line.find(' ');
    const std::string name(line.substr(0, blank));
    // Without a blank the name is the whole line. `npos + 1` would wrap to 0 and repeat the line
    // as its own arguments, hence the test.
    const std::string rest(blank == std::string_view::npos ? "" : line.substr(blank + 1));
    try {
        // A refused "quit now" throws before this is complete, so its answer leaves `hasQuit`
        // false.
        return {.json = OneLine(Run(driver, name, rest)), .hasQuit = name == "quit"};
    } catch (const BadCommand& error) {
        return {.json = OneLine({{"error", error.what()}})};
    }
}

} // namespace wickerlore::play
