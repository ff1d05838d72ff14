#include "model/save/SaveText.h"

#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SavedKeys.h"
#include "model/tables/Data.h"
#include "utils/WordNumbers.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <span>
#include <utility>

namespace wickerlore::UserData {
namespace {

using Json = nlohmann::json;

/// The most that a hero's list of titles took in earlier versions, which named each title: every name below
/// "Infinitillionaire", quoted, with its comma, is 54,174,986 bytes.
constexpr std::size_t oldTitleListBytes = 56'000'000;

std::string Brief(const Json& value) {
    return value.is_structured() ? "[object]" : SafeJson::AsText(value).value_or(SafeJson::Dump(value));
}

std::string Describe(const Json& value) {
    if (!value.is_structured()) {
        return Brief(value);
    }
    std::string entries;
    for (const auto& entry : value.items()) {
        entries += fmt::format("{{{} = {}}}, ", entry.key(), Brief(entry.value()));
    }
    return entries;
}

/// Folds the names in a hero's list of titles, as earlier versions wrote them, into ranges of indices while
/// the text is parsed: a list of a million names would take a hundred times the memory of its text. Names
/// in the order reached are mostly consecutive. What is not a known name stays for the reader.
class TitleNames {
public:
    bool operator()(int /*depth*/, Json::parse_event_t event, Json& parsed) {
        using Event = Json::parse_event_t;
        switch (event) {
        case Event::key:
            _key = parsed.get<std::string>();
            return true;
        case Event::object_start:
        case Event::array_start:
            _open.push_back({.key = _open.empty() || _open.back().isList ? std::string() : std::move(_key),
                             .isList = event == Event::array_start});
            return true;
        case Event::object_end:
            _open.pop_back();
            return true;
        case Event::array_end:
            if (IsInTitles()) {
                for (const Run& run : _runs) {
                    parsed.push_back(Json::array({run.first, run.last}));
                }
                _runs.clear();
            }
            _open.pop_back();
            return true;
        case Event::value:
            return !IsInTitles() || !Fold(parsed);
        }
        return true;
    }

private:
    struct Open {
        std::string key;
        bool isList = false;
    };
    struct Run {
        double first = 0;
        double last = 0;
    };

    /// In the list of a hero's titles: "characterVars" > hero > "XAiresReached".
    [[nodiscard]] bool IsInTitles() const {
        constexpr std::size_t levels = 3;
        return _open.size() >= levels && _open.back().isList && _open.back().key == "XAiresReached" &&
               _open[_open.size() - levels].key == "characterVars";
    }

    bool Fold(const Json& entry) {
        const auto index = entry.is_string() ? WordNumbers::getXAireIndex(entry.get_ref<const std::string&>())
                                             : std::nullopt;
        if (!index) {
            return false;
        }
        if (!_runs.empty() && _runs.back().last + 1 == *index) {
            _runs.back().last = *index;
        } else {
            _runs.push_back({.first = *index, .last = *index});
        }
        return true;
    }

    std::vector<Open> _open;
    std::string _key;
    std::vector<Run> _runs;
};

/// A value that a bounded text may leave out, and how to take it out of a copy of the record.
struct Droppable {
    LeftOut leftOut;
    /// What the value takes where the text goes.
    std::size_t room = 0;
    UnknownKeys* keys = nullptr;
    std::string key;
    std::vector<std::string>* names = nullptr;
    std::size_t index = 0;
};

/// What is not the game's own in a copy of the record, whose character states are its own too.
class Droppables {
public:
    Droppables(UserStructure& user, TextMeasure measure) : _measure(measure) {
        Keys("", user.unknownKeys);
        Keys("pelmora", user.pelmora.unknownKeys);
        AppVars& vars = user.appVars;
        Keys("appVars", vars.unknownKeys);
        Keys("appVars.characterVars", vars.setAside.characterVars);
        Names("appVars.cards", vars.setAside.cards);
        Names("appVars.expansionsUnlocked", vars.setAside.expansionsUnlocked);
        Names("appVars.aliensEncountered", vars.setAside.aliensEncountered);
        for (std::size_t index = 0; index < vars.notices.size(); ++index) {
            Keys(fmt::format("appVars.notices.{}", index), vars.notices[index].unknownKeys);
        }
        for (auto& [characterID, state] : vars.characterVars) {
            state = std::make_shared<CharacterVars>(*state);
            CharacterVars& hero = *state;
            const std::string path = "appVars.characterVars." + characterID;
            Keys(path, hero.unknownKeys);
            Keys(path + ".playerCharacter", hero.playerCharacter.unknownKeys);
            Keys(path + ".currencies", hero.currencies.unknownKeys);
            Keys(path + ".currencies.Main Currency", hero.currencies.mainCurrencyUnknownKeys);
            Keys(path + ".statistics", hero.statistics.unknownKeys);
            Keys(path + ".multipliers", hero.multipliers.unknownKeys);
            if (hero.currentAction) {
                Keys(path + ".currentAction", hero.currentAction->unknownKeys);
                for (std::size_t index = 0; index < hero.currentAction->options.size(); ++index) {
                    Keys(fmt::format("{}.currentAction.options.{}", path, index),
                         hero.currentAction->options[index].unknownKeys);
                }
            }
        }
        std::ranges::stable_sort(_all, std::greater{}, &Droppable::room);
    }

    std::vector<Droppable>& All() { return _all; }

private:
    void Keys(const std::string& path, UnknownKeys& keys) {
        for (const auto& [key, text] : keys) {
            // "key":text and a comma.
            const std::string name = SafeJson::Dump(key);
            const std::size_t bytes = name.size() + 2 + text.size();
            _all.push_back({.leftOut = {.key = path.empty() ? key : path + "." + key, .bytes = bytes},
                            .room = _measure(name) + _measure(":,") + _measure(text),
                            .keys = &keys,
                            .key = key});
        }
    }

    void Names(const std::string& path, std::vector<std::string>& names) {
        for (std::size_t index = 0; index < names.size(); ++index) {
            const std::string name = SafeJson::Dump(names[index]);
            _all.push_back({.leftOut = {.key = path + "." + names[index], .bytes = name.size() + 1},
                            .room = _measure(name) + _measure(","),
                            .names = &names,
                            .index = index});
        }
    }

    TextMeasure _measure;
    std::vector<Droppable> _all;
};

/// Takes the first `count` droppables out of the copy that they were found in, the names last of all, so
/// that the indices still hold.
void Drop(std::span<Droppable> droppables, std::size_t count) {
    std::vector<const Droppable*> names;
    for (const Droppable& one : droppables.first(count)) {
        if (one.keys != nullptr) {
            one.keys->erase(one.key);
        } else {
            names.push_back(&one);
        }
    }
    std::ranges::sort(names, std::greater{}, &Droppable::index);
    for (const Droppable* one : names) {
        one->names->erase(one->names->begin() + static_cast<std::ptrdiff_t>(one->index));
    }
}

} // namespace

std::string SerializeUserData(const UserStructure& user) {
    return SafeJson::Dump(RecordJson::Write(user));
}

BoundedText SerializeWithin(const UserStructure& user, std::size_t limit, TextMeasure measure) {
    std::string text = SerializeUserData(user);
    std::size_t room = measure(text);
    if (room <= limit) {
        return {.text = std::move(text)};
    }
    // Left out by the room that they took, until the rest should fit; again from the start, with more, in
    // the rare case that it does not.
    std::vector<LeftOut> candidates;
    std::vector<std::size_t> rooms;
    {
        UserStructure copy = user;
        Droppables droppables(copy, measure);
        for (const Droppable& one : droppables.All()) {
            candidates.push_back(one.leftOut);
            rooms.push_back(one.room);
        }
    }
    std::size_t count = 0;
    while (room > limit && count < candidates.size()) {
        for (std::size_t left = room; left > limit && count < candidates.size(); ++count) {
            left -= std::min(left, rooms[count]);
        }
        UserStructure copy = user;
        Droppables droppables(copy, measure);
        Drop(droppables.All(), count);
        text = SerializeUserData(copy);
        room = measure(text);
    }
    candidates.resize(count);
    BoundedText bounded{.leftOut = std::move(candidates)};
    if (room <= limit) {
        bounded.text = std::move(text);
    }
    return bounded;
}

std::size_t MaxReadBytes() {
    return SafeJson::maxBytes + Data::PlayableCharacterIDs().size() * oldTitleListBytes;
}

std::optional<UserStructure> DeserializeUserData(std::string_view saveText, RecordSweep::Mends* mended) {
    if (saveText.size() > MaxReadBytes()) {
        return std::nullopt;
    }
    std::string cleaned = SafeJson::Clean(saveText);
    Json value = Json::parse(cleaned, TitleNames(), /*allow_exceptions=*/false);
    if (value.is_discarded()) {
        return std::nullopt;
    }
    return RecordJson::ReadUserStructure(std::move(value), cleaned, mended);
}

std::vector<std::string> DescribeAppVars(const AppVars& appVars) {
    const Json values = RecordJson::Write(appVars);
    std::vector<std::string> lines;
    const auto describe = [&](const char* key, const auto&... /*field*/) {
        lines.push_back(fmt::format("{}: {}", key, Describe(values.at(key))));
    };
    SavedKeys::List(appVars, describe);
    return lines;
}

} // namespace wickerlore::UserData
