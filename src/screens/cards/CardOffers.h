#pragma once

#include "ui/choices/ChoiceButtonObject.h"

namespace wickerlore {

class MainInterface;
struct CardData;
struct ThemeRecord;

/// What the player can do with a card or an expansion. An early unlock ends by reloading `screen`.
namespace CardOffers {

[[nodiscard]] ChoiceButtonObject EarlyUnlock(MainInterface& screen, Expansion expansion);

/// None for a card that cannot be unlocked early.
[[nodiscard]] std::optional<ChoiceButtonObject> EarlyUnlock(MainInterface& screen, const CardData& card);

[[nodiscard]] ChoiceButtonObject ThemeChange(const ThemeRecord& theme);

/// It pays gems when the last share is long enough ago.
[[nodiscard]] ChoiceButtonObject Share(const CardData& card);

} // namespace CardOffers
} // namespace wickerlore
