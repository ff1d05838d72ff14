#pragma once

#include "support/play/Driver.h"

/// Both throw a `Finding`.
namespace wickerlore::monkey {

/// No clock function was dropped, no save was lost, and every number of the live record is finite and not
/// negative. Cheap enough to follow every action.
void CheckState();

/// The game has asked for no asset and no text that does not exist.
void CheckNames(const play::Driver& driver);

} // namespace wickerlore::monkey
