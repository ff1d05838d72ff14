/*
 * Answers questions about cards by joining the card table with the texts and the current player's
 * record. Results are copies built by `ForPlayer`, so `isUnlocked` is a snapshot that does not
 * follow later changes. Only `IsExpansionUnlocked` can change the record.
 */
#include "player/Cards.h"

#include "core/Translations.h"
#include "player/UserData.h"
#include "utils/Arrays.h"

#include <algorithm>

namespace wickerlore::Cards {
namespace {

CardObject ForPlayer(const CardData& card) {
    const CardTexts& texts = App::CardText(card.ID);
    return {card, texts.name, texts.description, UserData::User().appVars.OwnsCard(card.ID)};
}

template <typename Predicate>
std::vector<CardObject> CardsWhere(Predicate matches) {
    // Walks the table from start to end, so results keep its order; no match gives an empty list.
    std::vector<CardObject> cards;
    for (const CardData& card : Data::Cards()) {
        if (matches(card)) {
            cards.push_back(ForPlayer(card));
        }
    }
    return cards;
}

} // namespace

CardObject GetCardObject(std::string_view cardID) {
    return ForPlayer(Data::GetCard(cardID));
}

std::optional<CardObject> GetCardRewardForChapter(double chapter) {
    const auto cards = Data::Cards();
    // Needs an exact match and takes the first card in table order if several share the chapter.
    const auto found = std::ranges::find(cards, chapter, &CardData::unlockChapter);
    if (found == cards.end()) {
        return std::nullopt;
    }
    return ForPlayer(*found);
}

std::vector<CardObject> GetArrayCardsNotYetRewarded() {
    const AppVars& vars = UserData::User().appVars;
    return CardsWhere([&](const CardData& card) {
        // The bound is inclusive: at chapter 5, an unowned card of chapter 5 is listed and one of
        // chapter 6 is not.
        return card.unlockChapter <= vars.currentChapter && !vars.OwnsCard(card.ID);
    });
}

std::vector<CardObject> GetAvailableCards(std::optional<CardType> cardType) {
    return CardsWhere([&](const CardData& card) { return !cardType || card.type == *cardType; });
}

bool IsExpansionUnlocked(Expansion expansion, bool unlockIfPossible) {
    AppVars& vars = UserData::User().appVars;
    if (Arrays::in_array(expansion, vars.expansionsUnlocked)) {
        return true;
    }
    // With an unlock level of 4, chapter 3 gives false. Chapter 4 opens the expansion only when
    // `unlockIfPossible` is set.
    if (!unlockIfPossible || vars.currentChapter < Data::ExpansionUnlockLevel(expansion)) {
        return false;
    }
    // The search above has ruled out a duplicate entry.
    vars.expansionsUnlocked.push_back(expansion);
    UserData::SaveUserData();
    return true;
}

} // namespace wickerlore::Cards
