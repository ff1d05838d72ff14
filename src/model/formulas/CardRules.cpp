/*
 * Answers price and lookup questions about the cards in `Data::Cards()`. The spans and references
 * returned point into that table and copy nothing.
 */
#include "model/formulas/CardRules.h"

#include <algorithm>

namespace wickerlore::CardRules {

std::optional<double> GetEarlyUnlockPrice(CardType type) {
    switch (type) {
    case CardType::Character:
        return 100;
    case CardType::Theme:
        return 20;
    case CardType::Item:
        break;
    }
    return std::nullopt;
}

std::span<const CardData> GetDisplayedCards(std::string_view currentCardInViewPortID) {
    const std::span<const CardData> cards = Data::Cards();
    const auto found = std::ranges::find(cards, currentCardInViewPortID, &CardData::ID);
    const std::size_t index = found == cards.end() ? 0 : static_cast<std::size_t>(found - cards.begin());
    // The index is unsigned, so the amount taken off is limited to the index itself. Card 2 gives
    // a start of 0 and, in a long enough table, an end of 7.
    const std::size_t start = index - std::min(index, cardsEitherSideLoadingLimit);
    const std::size_t end = std::min(index + cardsEitherSideLoadingLimit + 1, cards.size());
    return cards.subspan(start, end - start);
}

const CardData& FirstCardOf(Expansion expansion) {
    const std::span<const CardData> cards = Data::Cards();
    return *std::ranges::find(cards, expansion, &CardData::expansion);
}

} // namespace wickerlore::CardRules
