#include "model/AccountReplies.h"
#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SavedKeys.h"
#include "model/tables/Data.h"
#include "utils/Arrays.h"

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

/// The game looks things up by these, so the key that the state was stored under has the last word.
void MakeUsable(CharacterVars& vars, const std::string& characterID) {
    vars.playerCharacter.ID = characterID;
    vars.currentLocation = characterID;
    if (!vars.currentScene && !vars.previousScene) {
        vars.currentScene = Scene::TapUpgrades;
    }
}

void MakeUsable(AppVars& vars) {
    if (!Data::IsPlayableCharacter(vars.currentCharacterID)) {
        vars.currentCharacterID.clear();
    }
    // The locale becomes part of a path.
    if (Data::FindLocale(vars.locale) == nullptr) {
        vars.locale = App::defaultLocale;
    }
    vars.currentChapter = std::clamp(vars.currentChapter, 1.0, App::maxChapter);
    vars.soundVolume = std::clamp(vars.soundVolume, 0.0, 1.0);
    vars.musicVolume = std::clamp(vars.musicVolume, 0.0, 1.0);
}

/// Moves one object's keys into a struct. Every `Read` leaves its field alone and answers false when the
/// value is of the wrong type. A class, so that the overloads all see one another.
class Reader {
public:
    static bool Read(Json& value, bool& flag) {
        return value.is_boolean() && Assign(flag, value.get<bool>());
    }
    static bool Read(Json& value, double& number) {
        return value.is_number() && Assign(number, value.get<double>());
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
        MakeUsable(vars);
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
        const Json value = Take(key);
        field = value.is_boolean() ? value.get<bool>() : value == 1;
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
                MakeUsable(read, characterID);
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

} // namespace

std::optional<AppVars> ReadAppVars(Json value) {
    AppVars vars;
    if (!HasOnlyKnownClasses(value) || !Reader::Read(value, vars)) {
        return std::nullopt;
    }
    return vars;
}

std::optional<UserStructure> ReadUserStructure(Json value) {
    if (!value.is_object() || !value["pelmora"].is_object() || !value["appVars"].is_object() ||
        !HasOnlyKnownClasses(value)) {
        return std::nullopt;
    }
    UserStructure user;
    Reader::Read(value, user);
    return user;
}

AccountVars ReadAccountVars(Json value) {
    AccountVars account;
    Reader::Read(value, account);
    return account;
}

} // namespace wickerlore::RecordJson
