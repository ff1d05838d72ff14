#pragma once

#include "engine/display/Sprite.h"

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace wickerlore {

class EnhancedProgressBar;
class Game;
class RadialProgressBar;

/// The block at the top of the gameplay screen: the level bar, the main currency, the value of a tap and the
/// income, with the risk countdown at its corner. It shows the played character's state and changes nothing.
class Hud final : public engine::Sprite {
public:
    explicit Hud(Game& game) : _game(game) {}

    /// Builds everything for the played character in the current theme.
    void Rebuild();

    void UpdateMainCurrencyDisplay();
    void UpdateCharacterProgressBar();

    /// The tap and income texts, and whether the risk indicator shows.
    void UpdateQuickStats();
    void UpdateRiskCountdown();

    /// The block without the risk indicator. Flying texts and currency head for it.
    [[nodiscard]] engine::DisplayObject& Block() const { return *_block; }

private:
    [[nodiscard]] engine::DisplayObjectPtr CreateCurrencyBand();
    [[nodiscard]] engine::DisplayObjectPtr CreateQuickStats();
    void AddRiskIndicator();

    Game& _game;
    std::shared_ptr<engine::Sprite> _block;
    std::shared_ptr<EnhancedProgressBar> _characterProgressBar;
    /// The level that the bar's caption names.
    std::optional<double> _captionedLevel;
    std::shared_ptr<engine::Image> _currencyIcon;
    std::shared_ptr<engine::TextField> _currencyText;
    std::shared_ptr<engine::TextField> _tapText;
    std::shared_ptr<engine::TextField> _incomeText;
    std::shared_ptr<RadialProgressBar> _riskProgressBar;
};

} // namespace wickerlore
