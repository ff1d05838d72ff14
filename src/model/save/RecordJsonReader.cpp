#include "model/AccountReplies.h"
#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SavedKeys.h"
#include "model/tables/Data.h"
#include "utils/Arrays.h"
#include "utils/WordNumbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace wickerlore::RecordJson {
namespace {

using Json = nlohmann::json;

bool HasOnlyKnownClasses(const Json& value) {
    if (!value.is_structured()) {
        return true;
    }
    const auto tag = value.find(SavedKeys::classTag);
    if (tag != value.end() && *tag != SavedKeys::offsetNumberClass && *tag != SavedKeys::characterClass) {
        return false;
    }
    return std::all_of(value.begin(), value.end(), HasOnlyKnownClasses);
}

/// Takes out of a stored list the names for which `isKnown` fails.
std::vector<std::string> TakeUnknownNames(Json& list, auto isKnown) {
    std::vector<std::string> unknown;
    if (list.is_array()) {
        const auto isUnknown = [&](const Json& name) {
            return name.is_string() && !isKnown(name.get<std::string>());
        };
        for (const Json& name : list) {
            if (isUnknown(name)) {
                unknown.push_back(name.get<std::string>());
            }
        }
        std::erase_if(list.get_ref<Json::array_t&>(), isUnknown);
    }
    return unknown;
}

AppVars::SetAside TakeUnknownEntries(Json& appVars) {
    return {
        .cards =
            TakeUnknownNames(appVars["cards"], [](const auto& ID) { return Data::FindCard(ID) != nullptr; }),
        .expansionsUnlocked =
            TakeUnknownNames(appVars["expansionsUnlocked"],
                             [](const auto& name) { return FromText<Expansion>(name).has_value(); }),
        .aliensEncountered =
            TakeUnknownNames(appVars["aliensEncountered"],
                             [](const auto& ID) { return Arrays::in_array(ID, Data::AlienIDs()); }),
    };
}

/// Moves one object's keys into a struct. Every `Read` leaves its field alone and answers false when the
/// value is of the wrong type. A class, so that the overloads all see one another.
class Reader {
public:
    /// The format is loosely typed: a flag may be written as 0 or 1, and either kind as a text.
    static bool Read(Json& value, bool& flag) {
        const auto read = ReadFlag(value);
        return read && Assign(flag, *read);
    }
    /// A text of digits reads as the number that it spells.
    static bool Read(Json& value, double& number) {
        const auto read = SafeJson::AsNumber(value);
        return read && Assign(number, *read);
    }

    static bool Read(Json& value, std::string& text) {
        return value.is_string() && Assign(text, value.get<std::string>());
    }

    static bool Read(Json& value, FacebookID& ID) {
        const auto read = AccountReplies::ReadFacebookID(SafeJson::AsText(value).value_or(""));
        return read && Assign(ID, *read);
    }

    template <EnumWithTexts E>
    static bool Read(Json& value, E& name) {
        const auto read = FromText<E>(SafeJson::AsText(value).value_or(""));
        return read && Assign(name, *read);
    }

    template <typename T>
    static bool Read(Json& value, std::optional<T>& field) {
        T read{};
        return Read(value, read) && Assign(field, std::move(read));
    }

    template <typename T>
    static bool Read(Json& list, std::vector<T>& elements) {
        if (!list.is_array()) {
            return false;
        }
        elements.clear();
        for (Json& value : list) {
            if (T element{}; Read(value, element)) {
                elements.push_back(std::move(element));
            }
        }
        return true;
    }

    template <typename T>
    static bool Read(Json& object, std::map<std::string, T, std::less<>>& entries) {
        if (!object.is_object()) {
            return false;
        }
        for (auto& [name, value] : object.get_ref<Json::object_t&>()) {
            if (T entry{}; Read(value, entry)) {
                entries.emplace(name, std::move(entry));
            }
        }
        return true;
    }

    /// Ranges of indices, or the names of the titles as earlier versions listed them. What is neither reads
    /// as index 0, which names no title, so that the sweep drops it and says so.
    static bool Read(Json& list, ReachedTitles& titles) {
        if (!list.is_array()) {
            return false;
        }
        std::vector<ReachedTitles::Range> ranges;
        ranges.reserve(list.size());
        for (const Json& entry : list) {
            ranges.push_back(ReadTitles(entry).value_or(ReachedTitles::Range{}));
        }
        titles = ReachedTitles::Restore(std::move(ranges));
        return true;
    }

    static bool Read(Json& object, OffsetNumber& number) {
        OffsetNumber::Fields fields;
        return ReadKeys(object, fields) && Assign(number, OffsetNumber::Restore(fields));
    }

    static bool Read(Json& object, Character& character) { return ReadKeys(object, character); }
    static bool Read(Json& object, SavedKeys::KeepsUnknownKeys auto& record) {
        return ReadKeys(object, record);
    }

    /// An action of an unknown type could never end, and the game would stand still under it.
    static bool Read(Json& object, CurrentAction& action) {
        return object.is_object() && Read(object["type"], action.type) && ReadKeys(object, action);
    }

    static bool Read(Json& object, AppVars& vars) {
        if (!object.is_object()) {
            return false;
        }
        vars.setAside = TakeUnknownEntries(object);
        ReadCharacters(object["characterVars"], vars);
        ReadKeys(object, vars);
        return true;
    }

    /// The character states need their keys, so `ReadCharacters` has read them already.
    static bool Read(Json& /*object*/, decltype(AppVars::characterVars)& /*states*/) { return true; }

    void operator()(const char* key, auto& field) {
        Json value = Take(key);
        Read(value, field);
    }

    void operator()(const char* key, auto& field, SavedKeys::NullWhenEmpty) { (*this)(key, field); }

    void operator()(const char* key, std::string& field, SavedKeys::Identifier) {
        field = SafeJson::AsText(Take(key)).value_or("");
    }

    void operator()(const char* key, bool& field, SavedKeys::AsDigit) {
        field = ReadFlag(Take(key)).value_or(false);
    }

    void operator()(const char* key, auto& field, SavedKeys::BlankWhenNone) {
        if (Json value = Take(key); SafeJson::IsEmptyText(value)) {
            field.reset();
        } else {
            Read(value, field);
        }
    }

private:
    explicit Reader(Json& object) : _object(object) {}

    static std::optional<bool> ReadFlag(const Json& value) {
        if (value.is_boolean()) {
            return value.get<bool>();
        }
        if (value == 0 || value == 1 || value == "0" || value == "1") {
            return value == 1 || value == "1";
        }
        if (value == "true" || value == "false") {
            return value == "true";
        }
        return std::nullopt;
    }

    static std::optional<ReachedTitles::Range> ReadTitles(const Json& entry) {
        if (entry.is_string()) {
            const auto index = WordNumbers::getXAireIndex(entry.get_ref<const std::string&>());
            return index ? std::optional<ReachedTitles::Range>({.first = *index, .last = *index})
                         : std::nullopt;
        }
        if (!entry.is_array() || entry.size() != 2) {
            return std::nullopt;
        }
        const auto first = SafeJson::AsNumber(entry[0]);
        const auto last = SafeJson::AsNumber(entry[1]);
        return first && last ? std::optional<ReachedTitles::Range>({.first = *first, .last = *last})
                             : std::nullopt;
    }

    static bool Assign(auto& field, auto value) {
        field = std::move(value);
        return true;
    }

    template <typename Record>
    static bool ReadKeys(Json& object, Record& record) {
        if (!object.is_object()) {
            return false;
        }
        Reader reader(object);
        SavedKeys::List(record, reader);
        if constexpr (SavedKeys::KeepsUnknownKeys<Record>) {
            for (const auto& [key, value] : object.get_ref<Json::object_t&>()) {
                record.unknownKeys.emplace(key, SafeJson::Dump(value));
            }
        }
        return true;
    }

    static void ReadCharacters(Json& states, AppVars& vars) {
        if (!states.is_object()) {
            return;
        }
        for (auto& [characterID, state] : states.get_ref<Json::object_t&>()) {
            if (!Data::IsPlayableCharacter(characterID)) {
                vars.setAside.characterVars.emplace(characterID, SafeJson::Dump(state));
            } else if (CharacterVars read = NewCharacterVars(characterID); ReadKeys(state, read)) {
                vars.characterVars.emplace(characterID, std::make_shared<CharacterVars>(std::move(read)));
            }
        }
    }

    /// Null for a missing key. What is never taken is the object's unknown keys.
    Json Take(const char* key) {
        Json value = std::move(_object[key]);
        _object.erase(key);
        return value;
    }

    Json& _object;
};

void Sweep(AppVars& vars, RecordSweep::Mends* mended) {
    RecordSweep::Mends mends = RecordSweep::Sweep(vars);
    if (mended != nullptr) {
        *mended = std::move(mends);
    }
}

} // namespace

std::optional<AppVars> ReadAppVars(Json value, RecordSweep::Mends* mended) {
    AppVars vars;
    if (!HasOnlyKnownClasses(value) || !Reader::Read(value, vars)) {
        return std::nullopt;
    }
    Sweep(vars, mended);
    return vars;
}

std::optional<UserStructure> ReadUserStructure(Json value, RecordSweep::Mends* mended) {
    if (!value.is_object() || !value["pelmora"].is_object() || !value["appVars"].is_object() ||
        !HasOnlyKnownClasses(value)) {
        return std::nullopt;
    }
    UserStructure user;
    Reader::Read(value, user);
    Sweep(user.appVars, mended);
    return user;
}

AccountVars ReadAccountVars(Json value) {
    AccountVars account;
    Reader::Read(value, account);
    return account;
}

} // namespace wickerlore::RecordJson
