#pragma once

#include "screens/shop/ShopScreen.h"

namespace wickerlore {

/// Trades every character's progress for magic scrolls, and sells the spells for those.
class BookOfBrells final : public ShopScreen {
public:
    using ShopScreen::ShopScreen;

    void Load(const std::optional<ScreenSettings>& settings) override;

private:
    [[nodiscard]] ChoiceItems CreateChoices() override;
    void InfoIconTouch() override;

    void OfferReset();
    [[nodiscard]] ChoiceButtonObject CreateResetChoice(std::string textID, std::string icon, double reward);
    void PerformReset(double amountRewarded);

    std::shared_ptr<engine::TextField> _explanationTextField;
};

} // namespace wickerlore
