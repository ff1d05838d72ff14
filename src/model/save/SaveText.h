#pragma once

#include "model/save/RecordSweep.h"
#include "model/save/UserStructure.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore::UserData {

/// The record as one JSON text. It holds the password digest, so it must not be logged.
[[nodiscard]] std::string SerializeUserData(const UserStructure& user);

/// None when the text is unreadable: not JSON, absurdly large or deep, without its two sections, or holding
/// an object of an unknown class. Within a readable text, a value of the wrong type takes its default, and
/// the game state passes the sweep, which tells `mended` what it changed.
[[nodiscard]] std::optional<UserStructure> DeserializeUserData(std::string_view saveText,
                                                               RecordSweep::Mends* mended = nullptr);

/// One line for each key of the game state, for the debug listing: "gems: 10", "cards: {0 = TrHeQsx0}, ".
[[nodiscard]] std::vector<std::string> DescribeAppVars(const AppVars& appVars);

} // namespace wickerlore::UserData
