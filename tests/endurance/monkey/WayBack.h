#pragma once

#include "endurance/monkey/Dice.h"
#include "endurance/monkey/World.h"

namespace wickerlore::monkey {

/// Plays sensibly from wherever the game is, without restarting it unless to sit out a long sentence, until
/// a tap pays, the game second runs, the screen is not blacked out and a side screen opens. Throws a
/// `Finding` when there is no such way.
void FindWayBackToEarning(World& world, Dice& dice);

} // namespace wickerlore::monkey
