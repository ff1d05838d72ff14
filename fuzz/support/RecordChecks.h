#pragma once

#include "model/save/UserStructure.h"

namespace fuzz {

/// What holds for every record that was accepted, wherever it came from: the game can look up all that it
/// names and show its numbers, and saving and loading it changes nothing more.
void CheckAcceptedRecord(const wickerlore::UserStructure& user);

} // namespace fuzz
