/*
 * Converts a user's record to a compact binary form and turns such bytes back into save text.
 * Encoding starts from the record's JSON and writes a marker byte before each value, followed by
 * its content; decoding reads the marker to know what comes next and rebuilds the JSON. Objects of
 * the known saveable classes are instead written as an alias and a block of bare fields, whose
 * order and types come from the tables here. Both directions share the markers and tables, so a
 * change to either affects bytes already written.
 */
#include "model/save/ObjectGraph.h"

#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "model/save/SavedKeys.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <span>

namespace wickerlore::ObjectGraph {
namespace {

using Json = nlohmann::json;

constexpr std::string_view signature = "WLOG";

// The position of each name is the byte that is written, from 0 for Null to 8 for Saveable.
// Inserting or reordering names would make existing bytes read as other kinds.
enum class Marker : std::uint8_t { Null, False, True, Number, Unsigned, Text, List, Object, Saveable };

// Fields carry no marker in the bytes, so the type alone tells their size: a text has a 16-bit
// length before it, a number takes 8 bytes and a boolean 1.
enum class FieldType { Text, Number, Boolean };

struct Field {
    const char* key;
    FieldType type;
};

// These layouts are history: they stay as they are when the classes gain fields.
constexpr std::array offsetNumberFields{
    Field{"_baseValue", FieldType::Number},
    Field{"_offset", FieldType::Number},
    Field{"_offsetIncreased", FieldType::Boolean},
    Field{"_maximumOffsetReached", FieldType::Boolean},
};

constexpr std::array characterFields{
    Field{"_ID", FieldType::Text},          Field{"_characterName", FieldType::Text},
    Field{"_description", FieldType::Text}, Field{"_attackType", FieldType::Text},
    Field{"_isEnemy", FieldType::Boolean},  Field{"_experience", FieldType::Number},
    Field{"_level", FieldType::Number},     Field{"_species", FieldType::Text},
};

// The alias names the class in the bytes, the tag names it in the record's JSON. Encoding writes
// every field listed, while decoding takes only the first `fieldsReadBack` of them.
struct SaveableClass {
    std::string_view alias;
    std::string_view tag;
    std::span<const Field> fields;
    std::size_t fieldsReadBack;
};

constexpr std::array saveableClasses{
    SaveableClass{"OffsetNumber", SavedKeys::offsetNumberClass, offsetNumberFields, 4},
    SaveableClass{"Character", SavedKeys::characterClass, characterFields, 7},
};

// The member pointer picks the name to search by: the tag when encoding, the alias when decoding.
// An unknown name gives null.
const SaveableClass* FindClass(std::string_view SaveableClass::*key, std::string_view name) {
    const auto* const found = std::ranges::find(saveableClasses, name, key);
    return found != saveableClasses.end() ? found : nullptr;
}

class Encoder {
public:
    [[nodiscard]] const std::string& Bytes() const { return _bytes; }

    void Value(const Json& value) {
        if (value.is_binary()) {
            // A value kept verbatim from a save text.
            Value(SafeJson::Parse(SafeJson::Dump(value)).value_or(Json()));
        } else if (value.is_object()) {
            Object(value);
        } else if (value.is_array()) {
            Mark(Marker::List);
            Integer(static_cast<std::uint32_t>(value.size()));
            std::for_each(value.begin(), value.end(), [this](const Json& element) { Value(element); });
        } else if (value.is_string()) {
            Mark(Marker::Text);
            // The length is counted in bytes, not in characters.
            Text<std::uint32_t>(value.get<std::string>());
        } else if (value.is_number_unsigned()) {
            // This test must come before the general one, which is true for unsigned numbers too.
            // They keep all 64 bits this way, while a double is exact only up to 2^53; negative
            // integers are written as doubles.
            Mark(Marker::Unsigned);
            Integer(value.get<std::uint64_t>());
        } else if (value.is_number()) {
            Mark(Marker::Number);
            Number(value.get<double>());
        } else if (value.is_boolean()) {
            Mark(value.get<bool>() ? Marker::True : Marker::False);
        } else {
            Mark(Marker::Null);
        }
    }

private:
    void Object(const Json& object) {
        const std::string tag = SafeJson::AsText(object.value(SavedKeys::classTag, Json())).value_or("");
        if (const SaveableClass* saveable = FindClass(&SaveableClass::tag, tag)) {
            // The fields go to an encoder of their own because the length of the block has to be
            // written before the block.
            Encoder fields;
            for (const Field& field : saveable->fields) {
                // The layout sets the order, not the object. A missing field still has to fill its
                // place, as an empty text, 0 or false, or those after it would be read from the
                // wrong bytes.
                fields.FieldValue(field.type, object.value(field.key, Json()));
            }
            Mark(Marker::Saveable);
            Text<std::uint32_t>(saveable->alias);
            Text<std::uint32_t>(fields.Bytes());
            return;
        }
        // An object of no known class keeps all its entries, a class tag included.
        Mark(Marker::Object);
        Integer(static_cast<std::uint32_t>(object.size()));
        for (const auto& entry : object.items()) {
            Text<std::uint32_t>(entry.key());
            Value(entry.value());
        }
    }

    void FieldValue(FieldType type, const Json& value) {
        switch (type) {
        case FieldType::Text:
            Text<std::uint16_t>(SafeJson::AsText(value).value_or(""));
            break;
        case FieldType::Number:
            Number(SafeJson::AsNumber(value).value_or(0));
            break;
        case FieldType::Boolean:
            Integer<std::uint8_t>(value == true ? 1 : 0);
            break;
        }
    }

    void Mark(Marker marker) { Integer(static_cast<std::uint8_t>(marker)); }
    void Number(double number) { Integer(std::bit_cast<std::uint64_t>(number)); }

    template <typename Count>
    void Text(std::string_view text) {
        // A longer text is cut to what the count can express, 65535 bytes for a 16-bit one;
        // otherwise the count would wrap and no longer match the bytes that follow.
        text = text.substr(0, std::numeric_limits<Count>::max());
        Integer(static_cast<Count>(text.size()));
        _bytes += text;
    }

    template <typename Unsigned>
    void Integer(Unsigned number) {
        // The highest byte goes first, whatever the machine's own order: 258 in 16 bits becomes
        // the bytes 1 and 2.
        for (std::size_t byte = sizeof(Unsigned); byte-- > 0;) {
            _bytes += static_cast<char>(number >> (8 * byte));
        }
    }

    std::string _bytes;
};

/// Once it meets anything wrong it stays failed, and every further read gives nothing.
class Decoder {
public:
    explicit Decoder(std::string_view bytes) : _rest(bytes) {}

    [[nodiscard]] bool HasFailed() const { return _failed; }

    Json Value(int depth = 0) {
        // The failure has to be set before the marker is read: the read then gives 0, which is
        // Null, and the nesting goes no deeper.
        _failed = _failed || depth > SafeJson::maxDepth;
        switch (static_cast<Marker>(Integer<std::uint8_t>())) {
        case Marker::Null:
            return nullptr;
        case Marker::False:
            return false;
        case Marker::True:
            return true;
        case Marker::Number:
            return Number();
        case Marker::Unsigned:
            return Integer<std::uint64_t>();
        case Marker::Text:
            return Text<std::uint32_t>();
        case Marker::List:
            return List(depth);
        case Marker::Object:
            return Object(depth);
        case Marker::Saveable:
            return Saveable();
        }
        // Reached by a marker byte above 8.
        _failed = true;
        return nullptr;
    }

private:
    Json List(int depth) {
        Json list = Json::array();
        // The count comes from the bytes and may be far too large, so the loop also ends at the
        // first failed read, and no memory is set aside for the count beforehand.
        for (auto left = Integer<std::uint32_t>(); left > 0 && !_failed; --left) {
            list.push_back(Value(depth + 1));
        }
        return list;
    }

    Json Object(int depth) {
        Json object = Json::object();
        for (auto left = Integer<std::uint32_t>(); left > 0 && !_failed; --left) {
            // The key needs its own statement: in an assignment the right side is evaluated first,
            // which would read the value before the key. A repeated key keeps its last value.
            const std::string key(Text<std::uint32_t>());
            object[key] = Value(depth + 1);
        }
        return object;
    }

    /// Fields that the bytes do not reach are left out, and so keep their defaults.
    Json Saveable() {
        const SaveableClass* saveable = FindClass(&SaveableClass::alias, Text<std::uint32_t>());
        // The block gets a decoder of its own, so that running out of fields does not fail the
        // whole record. It is read before the alias is checked, since it follows the alias in the
        // bytes.
        Decoder fields(Text<std::uint32_t>());
        if (saveable == nullptr) {
            _failed = true;
            return nullptr;
        }
        Json object = Json::object();
        object[SavedKeys::classTag] = saveable->tag;
        for (const Field& field : saveable->fields.first(saveable->fieldsReadBack)) {
            // The check comes after the read, because a failed read still returns a value such as
            // 0 or false. An OffsetNumber block of 17 bytes fills two numbers and one boolean and
            // leaves `_maximumOffsetReached` out.
            if (Json value = fields.FieldValue(field.type); !fields.HasFailed()) {
                object[field.key] = std::move(value);
            }
        }
        return object;
    }

    Json FieldValue(FieldType type) {
        switch (type) {
        case FieldType::Text:
            return Text<std::uint16_t>();
        case FieldType::Number:
            return Number();
        case FieldType::Boolean:
            break;
        }
        return Integer<std::uint8_t>() != 0;
    }

    Json Number() { return SafeJson::Number(std::bit_cast<double>(Integer<std::uint64_t>())); }

    template <typename Count>
    std::string_view Text() {
        return Take(Integer<Count>());
    }

    template <typename Unsigned>
    Unsigned Integer() {
        std::uint64_t number = 0;
        for (const char byte : Take(sizeof(Unsigned))) {
            // The cast to unsigned keeps a byte from 0x80 up from being widened as a negative
            // number, which would set all the higher bits. After a failed read there are no bytes,
            // and the result is 0.
            number = number << 8U | static_cast<unsigned char>(byte);
        }
        return static_cast<Unsigned>(number);
    }

    std::string_view Take(std::size_t count) {
        // A read is all or nothing: when fewer bytes are left than asked for, none are taken. The
        // view given back points into the caller's bytes.
        _failed = _failed || count > _rest.size();
        const std::string_view taken = _rest.substr(0, _failed ? 0 : count);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view _rest;
    bool _failed = false;
};

} // namespace

std::string Encode(const UserStructure& user) {
    Encoder encoder;
    encoder.Value(RecordJson::Write(user));
    return std::string(signature) + encoder.Bytes();
}

std::optional<std::string> ToSaveText(std::string_view bytes) {
    // The signature and the size are checked before any decoding; the size includes the signature.
    if (!bytes.starts_with(signature) || bytes.size() > UserData::MaxReadBytes()) {
        return std::nullopt;
    }
    Decoder decoder(bytes.substr(signature.size()));
    const Json record = decoder.Value();
    // A failed decoder still returns the part that it had built, so the record must not be used
    // before this check.
    if (decoder.HasFailed()) {
        return std::nullopt;
    }
    return SafeJson::Dump(record);
}

} // namespace wickerlore::ObjectGraph
