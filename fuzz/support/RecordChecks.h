#pragma once

#include "model/save/UserStructure.h"

namespace fuzz {

/// What holds for every record that was accepted, wherever it came from: its game state keeps every rule of
/// a sound one, and saving and loading it changes nothing more.
void CheckAcceptedRecord(const wickerlore::UserStructure& user);

} // namespace fuzz
