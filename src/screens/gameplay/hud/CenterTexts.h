#pragma once

#include "engine/display/Sprite.h"

#include <deque>

namespace engine {
class TextField;
}

namespace wickerlore {

class Game;

/// The big texts in the middle of the gameplay screen: those that report a change and fly into the HUD, and
/// the one that blinks.
class CenterTexts final : public engine::Sprite {
public:
    explicit CenterTexts(Game& game);

    /// By default in the theme's lightest colour. Earlier texts that are still flying fade into the
    /// background.
    void FlyingTextFieldEffect(std::string text, std::optional<engine::Rgb> color = std::nullopt);
    void ClearOldFlyingTextFields();

    /// Replaces any splash text, but an empty text leaves the one that shows. None shows while the game's
    /// clock is stopped.
    void AddSplashTextFieldEffect(std::string text);
    void RemoveSplashTextFieldEffect();

private:
    [[nodiscard]] std::shared_ptr<engine::TextField> AddText(std::string text, engine::Rgb color);
    void Fly(engine::TextField& field);

    Game& _game;
    /// Oldest first.
    std::deque<std::shared_ptr<engine::TextField>> _flyingTexts;
    std::shared_ptr<engine::TextField> _splashText;
};

} // namespace wickerlore
