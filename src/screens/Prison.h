#pragma once

#include "screens/shop/ShopScreen.h"

namespace wickerlore {

/// Holds a player who turned the clock back, until the sentence has run out or the fine is paid.
class Prison final : public ShopScreen {
public:
    using ShopScreen::ShopScreen;

    void Load(const std::optional<ScreenSettings>& settings) override;
    void PrisonPopUp() override;

private:
    [[nodiscard]] ChoiceItems CreateChoices() override;
    void InfoIconTouch() override;

    void Every1Second();
    /// Leaves this screen, which is disposed before it returns.
    void FreeFromPrison();

    std::shared_ptr<engine::TextField> _explanationTextField;
};

} // namespace wickerlore
