#pragma once

#include "support/play/Driver.h"

/// Both throw a `Finding`.
namespace wickerlore::monkey {

/// No clock function was dropped, no save was lost, and the live record keeps every rule of a sound one.
/// Cheap enough to follow every action.
void CheckState();

/// The game has asked for no asset and no text that does not exist.
void CheckNames(const play::Driver& driver);

} // namespace wickerlore::monkey
