#include "model/AccountReplies.h"
#include "model/save/AccountSweep.h"
#include "model/save/JsonPlace.h"
#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SavedKeys.h"
#include "model/tables/Data.h"
#include "utils/Arrays.h"
#include "utils/WordNumbers.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>

namespace wickerlore::RecordJson {
namespace {

using Json = nlohmann::json;

/// Whether a field holds records that keep unknown keys, and so needs its place in the text.
template <typename T>
struct HoldsRecords : std::bool_constant<SavedKeys::KeepsUnknownKeys<T>> {};
template <typename T>
struct HoldsRecords<std::vector<T>> : HoldsRecords<T> {};
template <typename T>
struct HoldsRecords<std::optional<T>> : HoldsRecords<T> {};

/// An unknown value as it stands in the text, so that it goes back byte for byte; written anew when the
/// value came without a text.
std::string UnknownText(const Json& value, JsonPlace& place) {
    const std::string_view text = place.Text();
    return text.empty() ? SafeJson::Dump(value) : std::string(text);
}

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
    static bool Read(Json& value, JsonPlace& place, std::optional<T>& field) {
        T read{};
        return Read(value, place, read) && Assign(field, std::move(read));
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
    static bool Read(Json& list, JsonPlace& place, std::vector<T>& elements) {
        if (!list.is_array()) {
            return false;
        }
        elements.clear();
        for (std::size_t index = 0; index < list.size(); ++index) {
            JsonPlace elementPlace(place, index);
            if (T element{}; Read(list[index], elementPlace, element)) {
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
        JsonPlace nowhere({});
        return ReadKeys(object, nowhere, fields) && Assign(number, OffsetNumber::Restore(fields));
    }

    static bool Read(Json& object, Character& character) {
        JsonPlace nowhere({});
        return ReadKeys(object, nowhere, character);
    }

    static bool Read(Json& object, JsonPlace& place, SavedKeys::KeepsUnknownKeys auto& record) {
        return ReadKeys(object, place, record);
    }

    /// An action of an unknown type could never end, and the game would stand still under it.
    static bool Read(Json& object, JsonPlace& place, CurrentAction& action) {
        return object.is_object() && Read(object["type"], action.type) && ReadKeys(object, place, action);
    }

    static bool Read(Json& object, JsonPlace& place, AppVars& vars) {
        if (!object.is_object()) {
            return false;
        }
        vars.setAside = TakeUnknownEntries(object);
        JsonPlace states(place, "characterVars");
        ReadCharacters(object["characterVars"], states, vars);
        ReadKeys(object, place, vars);
        return true;
    }

    /// The character states need their keys, so `ReadCharacters` has read them already.
    static bool Read(Json& /*object*/, decltype(AppVars::characterVars)& /*states*/) { return true; }

    template <typename T>
    void operator()(const char* key, T& field) {
        Json value = Take(key);
        if constexpr (HoldsRecords<T>::value) {
            JsonPlace place(_place, key);
            Read(value, place, field);
        } else {
            Read(value, field);
        }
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
    Reader(Json& object, JsonPlace& place) : _object(object), _place(place) {}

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
    static bool ReadKeys(Json& object, JsonPlace& place, Record& record) {
        if (!object.is_object()) {
            return false;
        }
        Reader reader(object, place);
        SavedKeys::List(record, reader);
        if constexpr (SavedKeys::KeepsUnknownKeys<Record>) {
            for (const auto& [key, value] : object.get_ref<Json::object_t&>()) {
                JsonPlace unknown(place, key);
                record.unknownKeys.emplace(key, UnknownText(value, unknown));
            }
        }
        return true;
    }

    static void ReadCharacters(Json& states, JsonPlace& place, AppVars& vars) {
        if (!states.is_object()) {
            return;
        }
        for (auto& [characterID, state] : states.get_ref<Json::object_t&>()) {
            JsonPlace statePlace(place, characterID);
            if (!Data::IsPlayableCharacter(characterID)) {
                vars.setAside.characterVars.emplace(characterID, UnknownText(state, statePlace));
            } else if (CharacterVars read = NewCharacterVars(characterID);
                       ReadKeys(state, statePlace, read)) {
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
    JsonPlace& _place;
};

void Tell(RecordSweep::Mends mends, RecordSweep::Mends* mended) {
    if (mended != nullptr) {
        std::ranges::move(mends, std::back_inserter(*mended));
    }
}

} // namespace

std::optional<AppVars> ReadAppVars(Json value, RecordSweep::Mends* mended, std::string_view text) {
    AppVars vars;
    JsonPlace place(text);
    if (!HasOnlyKnownClasses(value) || !Reader::Read(value, place, vars)) {
        return std::nullopt;
    }
    Tell(RecordSweep::Sweep(vars), mended);
    return vars;
}

std::optional<UserStructure> ReadUserStructure(Json value, std::string_view text,
                                               RecordSweep::Mends* mended) {
    if (!value.is_object() || !value["pelmora"].is_object() || !value["appVars"].is_object() ||
        !HasOnlyKnownClasses(value)) {
        return std::nullopt;
    }
    UserStructure user;
    JsonPlace place(text);
    Reader::Read(value, place, user);
    Tell(RecordSweep::Sweep(user.appVars), mended);
    Tell(AccountSweep::Sweep(user.pelmora), mended);
    return user;
}

AccountVars ReadAccountVars(Json value, RecordSweep::Mends* mended) {
    AccountVars account;
    JsonPlace nowhere({});
    Reader::Read(value, nowhere, account);
    Tell(AccountSweep::Sweep(account), mended);
    return account;
}

} // namespace wickerlore::RecordJson
