#pragma once

#include "endurance/monkey/Dice.h"
#include "support/play/Driver.h"
#include "utils/EnumText.h"

namespace wickerlore::monkey {

enum class Start { NewGame, MidGame, EndGame };

constexpr auto TextsOf(Start) {
    return std::to_array<std::string_view>({"new game", "mid-game", "end-game"});
}

/// A device, a mode and a save for that stage of the game, all varied by the dice.
[[nodiscard]] play::DriverOptions RollLaunch(Start start, Dice& dice);

} // namespace wickerlore::monkey
