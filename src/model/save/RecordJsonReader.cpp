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

/// A value as a mend describes it: "Moon", [object], none.
std::string Describe(const Json& value) {
    if (value.is_null()) {
        return "none";
    }
    if (value.is_string()) {
        return '"' + value.get<std::string>() + '"';
    }
    return value.is_structured() ? "[object]" : SafeJson::Dump(value);
}

std::string Describe(EnumWithTexts auto name) {
    return '"' + std::string(ToText(name)) + '"';
}

template <EnumWithTexts E>
std::string Describe(const std::optional<E>& name) {
    return name ? Describe(*name) : "none";
}

template <typename T>
constexpr bool isName = EnumWithTexts<T>;
template <typename T>
constexpr bool isName<std::optional<T>> = EnumWithTexts<T>;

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

/// Moves the keys of stored objects into structs. Every `Read` leaves its field alone and answers false when
/// the value is of the wrong type. One reader reads one record, and keeps the path from the game state to
/// the key that it reads, so that it can say what it mended.
class Reader {
public:
    explicit Reader(RecordSweep::Mends* mended) : _mended(mended) {}

    /// The format is loosely typed: a flag may be written as 0 or 1, and either kind as a text.
    bool Read(Json& value, bool& flag) {
        const auto read = SafeJson::AsFlag(value);
        return read && Assign(flag, *read);
    }
    /// A text of digits reads as the number that it spells.
    bool Read(Json& value, double& number) {
        const auto read = SafeJson::AsNumber(value);
        return read && Assign(number, *read);
    }

    bool Read(Json& value, std::string& text) {
        return value.is_string() && Assign(text, value.get<std::string>());
    }

    bool Read(Json& value, FacebookID& ID) {
        const auto read = AccountReplies::ReadFacebookID(SafeJson::AsText(value).value_or(""));
        return read && Assign(ID, *read);
    }

    template <EnumWithTexts E>
    bool Read(Json& value, E& name) {
        const auto read = FromText<E>(SafeJson::AsText(value).value_or(""));
        return read && Assign(name, *read);
    }

    template <typename T>
    bool Read(Json& value, std::optional<T>& field) {
        T read{};
        return Read(value, read) && Assign(field, std::move(read));
    }

    template <typename T>
    bool Read(Json& value, JsonPlace& place, std::optional<T>& field) {
        T read{};
        return Read(value, place, read) && Assign(field, std::move(read));
    }

    template <typename T>
    bool Read(Json& list, std::vector<T>& elements) {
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
    bool Read(Json& list, JsonPlace& place, std::vector<T>& elements) {
        if (!list.is_array()) {
            return false;
        }
        elements.clear();
        for (std::size_t index = 0; index < list.size(); ++index) {
            JsonPlace elementPlace(place, index);
            const Step step(_path, std::to_string(index));
            if (T element{}; Read(list[index], elementPlace, element)) {
                elements.push_back(std::move(element));
            }
        }
        return true;
    }

    template <typename T>
    bool Read(Json& object, std::map<std::string, T, std::less<>>& entries) {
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
    /// as index 0, which names no title. Titles that play cannot give, or that are held twice, are dropped,
    /// and that is a mend.
    bool Read(Json& list, ReachedTitles& titles) {
        if (!list.is_array()) {
            return false;
        }
        std::vector<ReachedTitles::Range> ranges;
        ranges.reserve(list.size());
        for (const Json& entry : list) {
            ranges.push_back(ReadTitles(entry).value_or(ReachedTitles::Range{}));
        }
        titles = ReachedTitles::Restore(ranges);
        if (!ReachedTitles::IsSound(ranges)) {
            Mend(ReachedTitles::Describe(ranges), ReachedTitles::Describe(titles.Ranges()));
        }
        return true;
    }

    /// The keys that the big number's saved fields lack go beside it.
    bool Read(Json& object, JsonPlace& place, OffsetNumber& number, UnknownKeys& unknownKeys) {
        OffsetNumber::Fields fields;
        if (!ReadKeys(object, place, fields)) {
            return false;
        }
        EraseOwnClass(object, SavedKeys::offsetNumberClass);
        KeepUnknownKeys(object, place, unknownKeys);
        number = OffsetNumber::Restore(fields);
        return true;
    }

    bool Read(Json& object, JsonPlace& place, SavedKeys::KeepsUnknownKeys auto& record) {
        return ReadKeys(object, place, record);
    }

    /// An action of an unknown type could never end, and the game would stand still under it.
    bool Read(Json& object, JsonPlace& place, CurrentAction& action) {
        if (!object.is_object()) {
            return false;
        }
        if (Json& type = object["type"]; !Read(type, action.type)) {
            if (!type.is_null()) {
                Mend(Describe(type), "none");
            }
            return false;
        }
        return ReadKeys(object, place, action);
    }

    bool Read(Json& object, JsonPlace& place, AppVars& vars) {
        if (!object.is_object()) {
            return false;
        }
        vars.setAside = TakeUnknownEntries(object);
        JsonPlace states(place, "characterVars");
        ReadCharacters(object["characterVars"], states, vars);
        ReadKeys(object, place, vars);
        return true;
    }

    /// The game state's keys are named from the state itself: "characterVars.NHd69eSI.multiBuy".
    bool Read(Json& object, JsonPlace& place, UserStructure& user) {
        {
            const Step step(_path, "pelmora");
            JsonPlace account(place, "pelmora");
            Json value = Take(object, "pelmora");
            Read(value, account, user.pelmora);
        }
        JsonPlace appVars(place, "appVars");
        Json value = Take(object, "appVars");
        Read(value, appVars, user.appVars);
        KeepUnknownKeys(object, place, user.unknownKeys);
        return true;
    }

    /// The character states need their keys, so `ReadCharacters` has read them already.
    bool Read(Json& /*object*/, decltype(AppVars::characterVars)& /*states*/) { return true; }

private:
    /// Adds a key to the path while it is read.
    class Step {
    public:
        Step(std::string& path, std::string_view key) : _path(path), _length(path.size()) {
            _path.append(_path.empty() ? "" : ".").append(key);
        }
        ~Step() { _path.resize(_length); }
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;

    private:
        std::string& _path;
        std::size_t _length;
    };

    /// Reads one object's keys into `Record`.
    template <typename Record>
    class Keys {
    public:
        Keys(Reader& reader, Json& object, JsonPlace& place, Record& record)
            : _reader(reader), _object(object), _place(place), _record(record) {}

        template <typename T>
        void operator()(const char* key, T& field) {
            const Step step(_reader._path, key);
            Json value = Take(_object, key);
            if constexpr (HoldsRecords<T>::value) {
                JsonPlace place(_place, key);
                _reader.Read(value, place, field);
            } else if constexpr (isName<T>) {
                // A name that a later version added. The value goes: the game cannot show what it lacks.
                if (!value.is_null() && !_reader.Read(value, field)) {
                    _reader.Mend(Describe(value), Describe(field));
                }
            } else {
                _reader.Read(value, field);
            }
        }

        void operator()(const char* key, auto& field, SavedKeys::NullWhenEmpty) { (*this)(key, field); }

        void operator()(const char* key, std::string& field, SavedKeys::Identifier) {
            field = SafeJson::AsText(Take(_object, key)).value_or("");
        }

        void operator()(const char* key, bool& field, SavedKeys::AsDigit) {
            field = SafeJson::AsFlag(Take(_object, key)).value_or(false);
        }

        void operator()(const char* key, auto& field, SavedKeys::BlankWhenNone) {
            if (Json value = Take(_object, key); SafeJson::IsEmptyText(value)) {
                field.reset();
            } else {
                // Put back, so that the plain way reads it, and mends it when it is unknown.
                _object[key] = std::move(value);
                (*this)(key, field);
            }
        }

        void operator()(const char* key, OffsetNumber& field, SavedKeys::KeysBeside<UnknownKeys> beside) {
            const Step step(_reader._path, key);
            Json value = Take(_object, key);
            JsonPlace place(_place, key);
            _reader.Read(value, place, field, beside.keys);
        }

    private:
        Reader& _reader;
        Json& _object;
        JsonPlace& _place;
        Record& _record;
    };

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

    /// Null for a missing key. What is never taken is the object's unknown keys.
    static Json Take(Json& object, const char* key) {
        Json value = std::move(object[key]);
        object.erase(key);
        return value;
    }

    /// The writer names this version's class again. A later version's class is one more unknown key, and
    /// goes back around this version's values, which are read as usual.
    static void EraseOwnClass(Json& object, const char* className) {
        if (const auto tag = object.find(SavedKeys::classTag); tag != object.end() && *tag == className) {
            object.erase(tag);
        }
    }

    static void KeepUnknownKeys(const Json& object, JsonPlace& place, UnknownKeys& unknownKeys) {
        for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
            JsonPlace unknown(place, key);
            unknownKeys.emplace(key, UnknownText(value, unknown));
        }
    }

    template <typename Record>
    bool ReadKeys(Json& object, JsonPlace& place, Record& record) {
        if (!object.is_object()) {
            return false;
        }
        Keys<Record> keys(*this, object, place, record);
        SavedKeys::List(record, keys);
        if constexpr (SavedKeys::KeepsUnknownKeys<Record>) {
            if constexpr (std::same_as<Record, Character>) {
                EraseOwnClass(object, SavedKeys::characterClass);
            }
            KeepUnknownKeys(object, place, record.unknownKeys);
        }
        return true;
    }

    void ReadCharacters(Json& states, JsonPlace& place, AppVars& vars) {
        if (!states.is_object()) {
            return;
        }
        for (auto& [characterID, state] : states.get_ref<Json::object_t&>()) {
            JsonPlace statePlace(place, characterID);
            const Step step(_path, "characterVars." + characterID);
            if (!Data::IsPlayableCharacter(characterID)) {
                vars.setAside.characterVars.emplace(characterID, UnknownText(state, statePlace));
            } else if (CharacterVars read = NewCharacterVars(characterID);
                       ReadKeys(state, statePlace, read)) {
                vars.characterVars.emplace(characterID, std::make_shared<CharacterVars>(std::move(read)));
            }
        }
    }

    /// A mend of the key being read.
    void Mend(std::string was, std::string now) {
        if (_mended != nullptr) {
            _mended->push_back({.key = _path, .was = std::move(was), .now = std::move(now)});
        }
    }

    RecordSweep::Mends* _mended;
    std::string _path;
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
    if (!Reader(mended).Read(value, place, vars)) {
        return std::nullopt;
    }
    Tell(RecordSweep::Sweep(vars), mended);
    return vars;
}

std::optional<UserStructure> ReadUserStructure(Json value, std::string_view text,
                                               RecordSweep::Mends* mended) {
    if (!value.is_object() || !value["pelmora"].is_object() || !value["appVars"].is_object()) {
        return std::nullopt;
    }
    UserStructure user;
    JsonPlace place(text);
    Reader(mended).Read(value, place, user);
    Tell(RecordSweep::Sweep(user.appVars), mended);
    Tell(AccountSweep::Sweep(user.pelmora), mended);
    return user;
}

AccountVars ReadAccountVars(Json value, RecordSweep::Mends* mended) {
    AccountVars account;
    JsonPlace nowhere({});
    Reader(mended).Read(value, nowhere, account);
    Tell(AccountSweep::Sweep(account), mended);
    return account;
}

} // namespace wickerlore::RecordJson
