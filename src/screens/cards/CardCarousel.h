#pragma once

#include "engine/display/Sprite.h"
#include "model/Enums.h"

#include <vector>

namespace controls {
class ScrollContainer;
}

namespace wickerlore {

class Card;

/// One expansion's cards in a row, a page each, with the centred one magnified and an arrow wherever there
/// is a page to turn to.
class CardCarousel final : public engine::Sprite {
public:
    static constexpr double carouselHeight = 180;

    /// Starts on the named card, or on the first if the expansion lacks it.
    CardCarousel(Expansion expansion, std::string_view centredCardID);

    /// The player took hold of the cards.
    engine::Signal<> dragBegan;
    /// They have come to rest, perhaps on the same card as before.
    engine::Signal<> settled;

    /// While the cards move, the one on which they last rested.
    [[nodiscard]] const std::string& CurrentCardID() const;

    /// Jumps there; to the first page for a card that is not here.
    void ScrollToCardID(std::string_view cardID);

    /// Has every card show its portrait, if that is loaded now.
    void UpdateCardsInViewPort();

private:
    void AddViewPortScroller();
    void AddCardsToViewPortScroller(Expansion expansion);
    void AddViewPortScrollerArrows();
    void TurnPage(int step);
    void ScrollToPage(int page, double seconds);
    void ShowCurrentPage();
    void ScaleUpCard();
    void ScaleDownCard();
    [[nodiscard]] int PageOf(std::string_view cardID) const;

    std::shared_ptr<controls::ScrollContainer> _scroller;
    std::vector<std::shared_ptr<Card>> _cards;
    std::shared_ptr<Card> _currentCard;
    engine::DisplayObjectPtr _arrowLeft;
    engine::DisplayObjectPtr _arrowRight;
};

} // namespace wickerlore
