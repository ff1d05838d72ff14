#pragma once

#include "model/save/RecordSweep.h"
#include "model/save/SafeJson.h"
#include "model/save/UserStructure.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore::UserData {

/// The record as one JSON text. It holds the password digest, so it must not be logged.
[[nodiscard]] std::string SerializeUserData(const UserStructure& user);

/// A value that a bounded text leaves out, by its path from the record: "appVars.petName",
/// "appVars.characterVars.NHd69eSI.playerCharacter.pet", "appVars.cards.Xy12".
struct LeftOut {
    std::string key;
    /// What the value took in the text.
    std::size_t bytes = 0;

    bool operator==(const LeftOut&) const = default;
};

struct BoundedText {
    /// None when even the game's own values pass the bound.
    std::optional<std::string> text;
    /// Largest first.
    std::vector<LeftOut> leftOut;
};

/// The room that a text takes where it goes: its own bytes on the device, more where it goes inside another
/// text. A text takes what its parts take together.
using TextMeasure = std::size_t (*)(std::string_view text);

[[nodiscard]] inline std::size_t OwnBytes(std::string_view text) {
    return text.size();
}

/// The record's text in at most `limit`, as `measure` counts it. Only what is not the game's own is left out
/// to keep within it: unknown keys and set-aside entries, largest first, until the rest fits. The record
/// itself is not changed.
[[nodiscard]] BoundedText SerializeWithin(const UserStructure& user, std::size_t limit = SafeJson::maxBytes,
                                          TextMeasure measure = OwnBytes);

/// The longest stored text that is read. Earlier versions listed each milestone title that a hero reached by
/// its name, which takes some fifty bytes where a range takes a few, and wrote such lists without a bound.
[[nodiscard]] std::size_t MaxReadBytes();

/// None when the text is unreadable: not JSON, longer than `MaxReadBytes`, too deep, or without its two
/// sections. Within a readable text, a value of the wrong type takes its default, an unknown key's value
/// stays as it is, and the game state passes the sweep; `mended` receives what changed.
[[nodiscard]] std::optional<UserStructure> DeserializeUserData(std::string_view saveText,
                                                               RecordSweep::Mends* mended = nullptr);

/// One line for each key of the game state, for the debug listing: "gems: 10", "cards: {0 = TrHeQsx0}, ".
[[nodiscard]] std::vector<std::string> DescribeAppVars(const AppVars& appVars);

} // namespace wickerlore::UserData
