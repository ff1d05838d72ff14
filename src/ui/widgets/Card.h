#pragma once

#include "engine/display/Sprite.h"
#include "player/Cards.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace wickerlore {

enum class CardScale { Full, Half, Quarter };

/// The picture of one collectible card, drawn as owned or not as its `CardObject` says. Below full size, a
/// tap on it in the card collection scrolls to it or, once it is the centred card, opens its pop-up.
class Card : public engine::Sprite {
public:
    /// At full size.
    static constexpr double fullWidth = 179.2;

    explicit Card(CardObject card, CardScale scale = CardScale::Full);

    [[nodiscard]] const std::string& ID() const { return _card.ID; }

    /// Shows the card's own portrait if that is loaded now, and a stand-in if not.
    void ReloadCardPortrait();
    /// Thins the outline of the name, for a capture.
    void RescaleGlowFilter(double newScaleReduction = 2);

private:
    [[nodiscard]] bool IsSecret() const;
    [[nodiscard]] std::string PortraitName() const;
    std::shared_ptr<engine::Image> AddPicture(std::string_view textureName);
    void AddTexts();
    void AddTypeBadge();
    void ShowAsNotOwned();
    void CardTapped() const;

    CardObject _card;
    CardScale _scale;
    std::shared_ptr<engine::Image> _portrait;
    std::shared_ptr<engine::TextField> _nameTextField;
};

namespace Cards {

/// The view of a card, as owned if the player owns it. To show it otherwise, make a `Card` directly.
[[nodiscard]] std::shared_ptr<Card> CreateCard(std::string_view cardID, CardScale scale = CardScale::Full);

} // namespace Cards

} // namespace wickerlore
