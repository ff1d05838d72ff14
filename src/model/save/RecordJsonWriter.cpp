/*
 * Turns the record's structs into a JSON tree. Object hands a fresh Writer to SavedKeys::List,
 * which calls it with each key and field, and the Writer converts the field through the matching
 * Value overload. A nested record goes through Object again, so the tree is built depth first.
 * What the reader could not interpret and kept as text or names is put back after the known keys,
 * so that a save by this version does not lose it.
 */
#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SavedKeys.h"

#include <nlohmann/json.hpp>

namespace wickerlore::RecordJson {
namespace {

using Json = nlohmann::json;

/// Gathers one struct's keys into an object. A class, so that the overloads of `Value` all see one another.
class Writer {
public:
    static Json Value(bool flag) { return flag; }
    static Json Value(double number) { return SafeJson::Number(number); }
    static Json Value(FacebookID ID) { return ID; }
    static Json Value(const std::string& text) { return text; }
    static Json Value(EnumWithTexts auto name) { return ToText(name); }
    // The pointer must not be null: the state it points to is written in place.
    static Json Value(const std::shared_ptr<CharacterVars>& vars) { return Value(*vars); }

    template <typename T>
    static Json Value(const std::optional<T>& value) {
        // None becomes null, so the key itself still appears in the object.
        return value ? Value(*value) : Json();
    }

    template <typename T>
    static Json Value(const std::vector<T>& elements) {
        Json list = Json::array();
        for (const T& element : elements) {
            list.push_back(Value(element));
        }
        return list;
    }

    template <typename T>
    static Json Value(const std::map<std::string, T, std::less<>>& entries) {
        Json object = Json::object();
        for (const auto& [name, entry] : entries) {
            object[name] = Value(entry);
        }
        return object;
    }

    /// Written as text at once: a long game holds tens of thousands of ranges.
    static Json Value(const ReachedTitles& titles) { return Json::binary(titles.Text()); }

    static Json Value(const OffsetNumber& number) {
        return Tagged(number.SavedFields(), SavedKeys::offsetNumberClass);
    }
    static Json Value(const Character& character) { return Tagged(character, SavedKeys::characterClass); }
    // The overloads for Character, CurrentAction and AppVars are not templates, and so win over
    // this one for their own types.
    static Json Value(const SavedKeys::KeepsUnknownKeys auto& record) { return Object(record); }

    static Json Value(const CurrentAction& action) {
        // The two keys below are added with emplace, which leaves a key alone that Object has
        // already written.
        Json object = Object(action);
        // Part of the format, though no action of this version gives them a value.
        object.emplace("progress", nullptr);
        object.emplace("onComplete", nullptr);
        return object;
    }

    static Json Value(const AppVars& vars) {
        Json object = Object(vars);
        // The entries set aside go in after the known ones, so a list may change its order: "a",
        // "x", "b" with "x" unknown is saved as "a", "b", "x".
        PutBack(vars.setAside.characterVars, object["characterVars"]);
        PutBack(vars.setAside.cards, object["cards"]);
        PutBack(vars.setAside.expansionsUnlocked, object["expansionsUnlocked"]);
        PutBack(vars.setAside.aliensEncountered, object["aliensEncountered"]);
        return object;
    }

    void operator()(const char* key, const auto& field) { _object[key] = Value(field); }

    void operator()(const char* key, const auto& field, SavedKeys::NullWhenEmpty) {
        _object[key] = field.empty() ? Json() : Value(field);
    }

    void operator()(const char* key, const std::string& field, SavedKeys::Identifier) {
        (*this)(key, field, SavedKeys::NullWhenEmpty{});
    }

    void operator()(const char* key, bool field, SavedKeys::AsDigit) { _object[key] = field ? 1 : 0; }

    void operator()(const char* key, const OffsetNumber& field,
                    SavedKeys::KeysBeside<const UnknownKeys> beside) {
        // The reference is to the value stored under the key, so the kept keys land in the tree
        // and not in a copy. They replace equal keys, and a later version's class thus takes the
        // place of the tag that Value has just written.
        Json& object = _object[key] = Value(field);
        PutBack(beside.keys, object);
    }

    void operator()(const char* key, const auto& field, SavedKeys::BlankWhenNone) {
        // None is an empty text here, not null; the reader turns an empty text under such a key
        // back into none.
        _object[key] = field ? Value(*field) : Json("");
    }

private:
    template <typename Record>
    static Json Object(const Record& record) {
        Writer writer;
        SavedKeys::List(record, writer);
        if constexpr (SavedKeys::KeepsUnknownKeys<Record>) {
            PutBack(record.unknownKeys, writer._object);
        }
        // A member is not moved implicitly on return, so without the move the whole subtree would
        // be copied.
        return std::move(writer._object);
    }

    /// A later version's class, kept among the unknown keys, stays in place of this version's.
    static Json Tagged(const auto& record, const char* className) {
        Json object = Object(record);
        // Must follow Object, which has put the unknown keys back: emplace adds the tag only when
        // none is there.
        object.emplace(SavedKeys::classTag, className);
        return object;
    }

    static void PutBack(const UnknownKeys& keys, Json& object) {
        for (const auto& [key, text] : keys) {
            // The kept value is already JSON text. Assigned as a plain string, it would be saved
            // as a quoted string, and an object {"a":1} would come back as text.
            object[key] = SafeJson::Verbatim(text);
        }
    }

    static void PutBack(const std::vector<std::string>& names, Json& list) {
        for (const std::string& name : names) {
            list.push_back(name);
        }
    }

    Json _object = Json::object();
};

} // namespace

Json Write(const UserStructure& user) {
    return Writer::Value(user);
}

Json Write(const AppVars& appVars) {
    return Writer::Value(appVars);
}

} // namespace wickerlore::RecordJson
