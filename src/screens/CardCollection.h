#pragma once

#include "screens/MainInterface.h"

namespace wickerlore {

class CardCarousel;
struct CardData;

/// The cards of one expansion at a time, over a list of what can be done with the centred one. It writes
/// the expansion and the card back into the navigator's settings, so that a reload keeps its place.
class CardCollection final : public MainInterface {
public:
    using MainInterface::MainInterface;

    /// The portraits around the first centred card should be loaded already.
    void Load(const std::optional<ScreenSettings>& settings) override;

    void UpdateListChoices() override;
    [[nodiscard]] std::string CurrentCardInViewPortID() const override;
    void ScrollToCardID(const std::string& cardID) override;

private:
    void AddExpansionButtons();
    void SwitchExpansion(Expansion expansion);
    void ShowExpansion(std::string_view centredCardID);
    void RememberPlace();
    void RefreshAroundCurrentCard();
    void AddOwnedCardChoices(const CardData& card);

    Expansion _selectedExpansion = Expansion::BaseSet;
    /// One of these two shows at a time.
    std::shared_ptr<CardCarousel> _carousel;
    engine::DisplayObjectPtr _expansionLockedImage;
};

} // namespace wickerlore
