#pragma once

#include "ui/choices/ChoiceButtonObject.h"

namespace wickerlore {

class Game;

/// Settles the reward that was promised for a video. Both ways clear the promise, so only the first acts.
namespace VideoRewards {

/// The video was watched.
void GiveRewardVideoAd(Game& game);

/// The video was left early, or failed. Only a battle that was to be skipped notices: it begins.
void GiveAntiRewardVideoAd(Game& game);

/// The rows of the "Get Gems" menu.
[[nodiscard]] ChoiceItems GemsShopChoices();

} // namespace VideoRewards
} // namespace wickerlore
