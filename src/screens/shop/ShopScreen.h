#pragma once

#include "screens/MainInterface.h"
#include "ui/choices/ChoiceButtonObject.h"

#include <span>

namespace controls {
class LayoutGroup;
}

namespace engine {
class TextField;
}

namespace wickerlore {

class TreasureEffects;
struct Treasure;

/// What the treasure shop, the prison and the book share: a heading with a title, a balance line and perhaps
/// tabs, over a list of things to pay for. A `Load` calls `BeginHeading`, adds its lines and ends with
/// `Open`.
class ShopScreen : public MainInterface {
public:
    using MainInterface::MainInterface;

    void UpdateListChoices() final;
    void UpdateCountTextField() final;
    void Dispose() override;

protected:
    /// The rows of the screen's own menu, as opposed to "Get Gems".
    [[nodiscard]] virtual ChoiceItems CreateChoices() = 0;
    virtual void InfoIconTouch() = 0;

    void BeginHeading(std::string_view sceneImage, std::string_view titleTextID);
    /// A text that shrinks to fit the given number of lines, so that changing it never moves the list.
    std::shared_ptr<engine::TextField> AddTextLine(std::string text, int lineCount = 1);
    /// Of gems or magic scrolls.
    void AddBalanceLine(Currency currency);
    /// The tab of the screen's own menu, which starts selected, and "Get Gems".
    void AddTabs(std::string caption, std::string icon);
    [[nodiscard]] controls::LayoutGroup& Heading() const { return *_heading; }

    /// Fills the list, places it under the heading and starts the screen's tutorial.
    void Open();

    /// Rows that apply, celebrate and save a purchase.
    [[nodiscard]] ChoiceItems CreateTreasureChoices(std::span<const Treasure> treasures);

private:
    enum class Menu { Own, GetGems };

    void ShowMenu(Menu menu);
    void GrantTreasure(const Treasure& treasure);

    Menu _currentMenu = Menu::Own;
    Currency _currency = Currency::Gems;
    std::shared_ptr<controls::LayoutGroup> _heading;
    std::shared_ptr<engine::TextField> _countTextField;
    std::shared_ptr<TreasureEffects> _effects;
};

} // namespace wickerlore
