#pragma once

#include "model/tables/Data.h"

/// The card collection's prices and rewards, all in gems, and its window of loaded portraits.
namespace wickerlore::CardRules {

inline constexpr double earlyExpansionPrice = 1000;
inline constexpr double shareReward = 2;
/// Counted from the last share, rewarded or not.
inline constexpr double secondsBetweenRewardedShares = 14 * 86400;
inline constexpr std::size_t cardsEitherSideLoadingLimit = 4;

/// None for a type that cannot be unlocked early.
[[nodiscard]] std::optional<double> GetEarlyUnlockPrice(CardType type);

/// The cards within the loading limit of the named one, whatever their expansion. An empty or unknown id
/// stands for the first card.
[[nodiscard]] std::span<const CardData> GetDisplayedCards(std::string_view currentCardInViewPortID);

[[nodiscard]] const CardData& FirstCardOf(Expansion expansion);

} // namespace wickerlore::CardRules
