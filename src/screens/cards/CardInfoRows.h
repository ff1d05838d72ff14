#pragma once

#include "model/Enums.h"

#include <string>

namespace wickerlore {

class ChoiceList;
struct CardData;

/// The rows of the card collection's list that only inform.
namespace CardInfoRows {

/// The chapter at which the card was, or will be, unlocked.
void AddAchievementSprite(ChoiceList& list, const CardData& card);

/// The chapter at which a locked expansion opens.
void AddAchievementSprite(ChoiceList& list, Expansion lockedExpansion);

void AddNoticeSprite(ChoiceList& list, std::string notice, std::string_view icon);

} // namespace CardInfoRows
} // namespace wickerlore
