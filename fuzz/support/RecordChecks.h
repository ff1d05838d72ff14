#pragma once

#include "model/save/UserStructure.h"

namespace fuzz {

/// What holds for every record that was accepted, wherever it came from: its game state and its account
/// section keep every rule of sound ones, and saving and loading it changes nothing more.
void CheckAcceptedRecord(const wickerlore::UserStructure& user);

} // namespace fuzz
