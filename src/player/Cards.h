#pragma once

#include "model/tables/Data.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

/// A card with its texts, as it stands for this player.
struct CardObject : CardData {
    std::string name;
    std::string description;
    bool isUnlocked = false;
};

/// The card table joined with the cards that the player owns. Lists come in sort order.
namespace Cards {

/// Throws for an id that the table lacks.
[[nodiscard]] CardObject GetCardObject(std::string_view cardID);

[[nodiscard]] std::optional<CardObject> GetCardRewardForChapter(double chapter);

/// The cards whose chapter is reached and that the player does not own.
[[nodiscard]] std::vector<CardObject> GetArrayCardsNotYetRewarded();

/// Every card, or those of one type.
[[nodiscard]] std::vector<CardObject> GetAvailableCards(std::optional<CardType> cardType = std::nullopt);

/// With `unlockIfPossible`, an expansion whose chapter is reached is opened and the record saved.
[[nodiscard]] bool IsExpansionUnlocked(Expansion expansion, bool unlockIfPossible = false);

} // namespace Cards
} // namespace wickerlore
