/*
 * Turns a fighter's energy into a percentage bar with a caption and a colour, all set anew on each
 * call to Show.
 */
#include "screens/gameplay/battle/EnergyBar.h"

#include "core/display/ScreenSizer.h"
#include "model/Character.h"
#include "utils/Maths.h"
#include "utils/WordNumbers.h"

#include <algorithm>

namespace wickerlore {

EnergyBar::EnergyBar(std::string icon)
    : EnhancedProgressBar({.width = App::Metrics().layoutsWidth,
                           .maximum = 100,
                           .style = ProgressBarStyle::EnergyHigh,
                           .textColor = engine::white,
                           .icon = std::move(icon)}) {}

void EnergyBar::Show(const Character& fighter) {
    // The last hit can take energy below zero, so it is held at 0 for both figure and bar.
    const double energy = std::max(fighter.battleEnergy, 0.0);
    // The maximum is the divisor and must be above zero. With 100 of 200 left the result is 50,
    // which is already EnergyMedium, since the limits themselves belong to the lower style.
    const double percent = Maths::Round(energy / fighter.maxBattleEnergy * 100);
    SetValue(percent);
    SetTopText(fighter.characterName + "'s Energy: " + WordNumbers::getWordNumbers(energy) + "/" +
               WordNumbers::getWordNumbers(fighter.maxBattleEnergy));
    SetStyle(percent > 50   ? ProgressBarStyle::EnergyHigh
             : percent > 20 ? ProgressBarStyle::EnergyMedium
                            : ProgressBarStyle::EnergyLow);
}

} // namespace wickerlore
