/*
 * Declares a shop that supplies only its setup, its choices and its info text, leaving the rest to
 * ShopScreen.
 */
#pragma once

#include "screens/shop/ShopScreen.h"

namespace wickerlore {

/// Sells the treasures for gems.
class TreasureShop final : public ShopScreen {
public:
    using ShopScreen::ShopScreen;

    void Load(const std::optional<ScreenSettings>& settings) override;

private:
    [[nodiscard]] ChoiceItems CreateChoices() override;
    void InfoIconTouch() override;
};

} // namespace wickerlore
