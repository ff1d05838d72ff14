#pragma once

#include "model/save/UserStructure.h"

#include <string_view>

namespace fuzz {

/// What holds for every record that was accepted, wherever it came from: its game state and its account
/// section keep every rule of sound ones, its save text is within the bound that the reader holds to, and
/// saving and loading it changes nothing more.
void CheckAcceptedRecord(const wickerlore::UserStructure& user);

/// For a record read from `saveText`: each unknown key's value goes back as the text that it was read from.
void CheckUnknownKeysKept(const wickerlore::UserStructure& user, std::string_view saveText);

} // namespace fuzz
