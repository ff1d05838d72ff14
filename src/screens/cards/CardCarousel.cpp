/*
 * Shows one expansion's cards in a horizontal scroller where each page is one card, with the
 * current card enlarged. A drag or a page turn shrinks that card, and the end of the scroll picks
 * the new one, updates the arrows and enlarges it. The list of cards and the scroller's children
 * are filled together in the same order, so a page number is also an index into the list.
 * Listeners learn of the start of a drag and of the end of a scroll through two signals.
 */
#include "screens/cards/CardCarousel.h"

#include "controls/scroll/ScrollContainer.h"
#include "core/Sounds.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/timing/GameJuggler.h"
#include "ui/graphics/Animations.h"
#include "ui/widgets/Card.h"
#include "ui/widgets/buttons/SceneButton.h"

#include <algorithm>

namespace wickerlore {
namespace {

constexpr double cardWidth = Card::fullWidth / 2;
constexpr double cardGap = 20;
constexpr double centredScale = 1.1;
constexpr double scalingSeconds = 0.1;
constexpr double pageTurnSeconds = 0.5;

void ScaleTo(Card& card, double scale) {
    // Drops a scaling still under way, which would otherwise pull against the new one. The new one
    // starts from the scale reached so far, so the card does not jump.
    GameJuggler::RemoveTweensFromTarget(&card);
    Animations::ScaleUp(card, scalingSeconds, {.scale = {card.ScaleX(), scale}});
}

} // namespace

CardCarousel::CardCarousel(Expansion expansion, std::string_view centredCardID) {
    // The order matters: the cards go into the scroller, PageOf searches those cards, and
    // ShowCurrentPage needs both cards and arrows.
    AddViewPortScroller();
    AddCardsToViewPortScroller(expansion);
    AddViewPortScrollerArrows();
    // Calls the scroller directly, as this class's ScrollToPage may shrink the current card, which
    // is not set yet.
    _scroller->ScrollToPage(PageOf(centredCardID));
    ShowCurrentPage();
}

const std::string& CardCarousel::CurrentCardID() const {
    // Follows the last page shown, so during a scroll it still names the card that was left.
    return _currentCard->ID();
}

void CardCarousel::ScrollToCardID(std::string_view cardID) {
    ScrollToPage(PageOf(cardID), 0);
}

void CardCarousel::UpdateCardsInViewPort() {
    // Covers all the cards of the expansion, including those out of sight.
    for (const auto& card : _cards) {
        card->ReloadCardPortrait();
    }
}

void CardCarousel::AddViewPortScroller() {
    const double width = App::Metrics().maxWidth;
    // Lets the first and last card reach the middle: on a width of 1000, a card 200 wide gets
    // margins of 400.
    const double sideMargin = (width - cardWidth) / 2;
    _scroller =
        Layout::CreateLayoutContainer<controls::ScrollContainer>({.kind = LayoutKind::TiledColumns,
                                                                  .gap = cardGap,
                                                                  .paddingLeft = sideMargin,
                                                                  .paddingRight = sideMargin,
                                                                  .verticalAlign = VerticalAlign::Center,
                                                                  .requestedRowCount = 1,
                                                                  .tileWidth = cardWidth});
    _scroller->SetSize(width, carouselHeight);
    _scroller->SetDirection(controls::ScrollDirection::Horizontal);
    _scroller->SetElasticEdges(false);
    // One page is a card plus its gap, so each page step moves the next card exactly to the
    // centre.
    _scroller->SetPageSize(cardWidth + cardGap);
    _scroller->interactionBegan.Connect(this, [this] {
        ScaleDownCard();
        dragBegan.Emit();
    });
    _scroller->scrollCompleted.Connect(this, [this] {
        // Runs before the signal, so listeners already find the new card in CurrentCardID.
        ShowCurrentPage();
        settled.Emit();
    });
    AddChild(_scroller);
}

void CardCarousel::AddCardsToViewPortScroller(Expansion expansion) {
    for (const CardData& data : Data::Cards()) {
        if (data.expansion == expansion) {
            const auto card = Cards::CreateCard(data.ID, CardScale::Half);
            card->SetName(data.ID);
            // Makes the card grow evenly around its middle.
            card->CenterPivot();
            _scroller->AddChild(card);
            _cards.push_back(card);
        }
    }
}

void CardCarousel::AddViewPortScrollerArrows() {
    // The arrows are this object's children, and so never outlive it.
    _arrowLeft = Add<SceneButton>(SceneButton::Direction::Left, [this] { TurnPage(-1); });
    _arrowRight = Add<SceneButton>(SceneButton::Direction::Right, [this] { TurnPage(1); });
    const double y = (carouselHeight - _arrowLeft->Height()) / 2;
    _arrowLeft->SetPosition(0, y);
    _arrowRight->SetPosition(App::Metrics().maxWidth - _arrowRight->Width(), y);
}

void CardCarousel::TurnPage(int step) {
    ScrollToPage(_scroller->PageIndex() + step, pageTurnSeconds);
    Sounds::PlaySound("left-right-arrow");
}

void CardCarousel::ScrollToPage(int page, double seconds) {
    _scroller->ScrollToPage(page, seconds);
    // Shrinks the card only if a scroll is under way. Without one, no completed scroll would
    // follow to enlarge it again.
    if (_scroller->IsScrolling()) {
        ScaleDownCard();
    }
}

void CardCarousel::ShowCurrentPage() {
    const auto page = static_cast<std::size_t>(_scroller->PageIndex());
    // Throws if the expansion has no cards, so a carousel needs at least one.
    _currentCard = _cards.at(page);
    _arrowLeft->SetVisible(page > 0);
    // Of five cards, page 3 still shows the right arrow since 4 < 5, and page 4 hides it.
    _arrowRight->SetVisible(page + 1 < _cards.size());
    ScaleUpCard();
}

void CardCarousel::ScaleUpCard() {
    ScaleTo(*_currentCard, centredScale);
}

void CardCarousel::ScaleDownCard() {
    ScaleTo(*_currentCard, 1);
}

int CardCarousel::PageOf(std::string_view cardID) const {
    const auto found =
        std::ranges::find_if(_cards, [cardID](const auto& card) { return card->ID() == cardID; });
    // An ID that is not among these cards, such as one from another expansion, leads to the first
    // page.
    return found == _cards.end() ? 0 : static_cast<int>(found - _cards.begin());
}

} // namespace wickerlore
