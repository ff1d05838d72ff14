#pragma once

#include "engine/display/Sprite.h"

namespace engine {
class Image;
}

namespace wickerlore {

class Game;
struct TapObjectSetting;

/// The layer just above the scene on which earnings fly into the HUD and tap objects float. Its origin is the
/// screen's top left corner.
class FlyingCurrency final : public engine::Sprite {
public:
    explicit FlyingCurrency(Game& game);

    /// "particles/game-sales-1".
    [[nodiscard]] static std::string TextureName(std::string_view currencyName, int variation);

    void AddTapParticle(const engine::Touch& touch);

    /// One for each unit of `amount`, up to ten, rising from the bottom edge.
    void AddIncomeParticles(double amount);

    /// One game second's chance of tap objects.
    void CreateTapObjects();

    void ClearAllParticleImagesAndTapObjects() { DisposeChildren(); }

private:
    [[nodiscard]] std::shared_ptr<engine::Image> AddParticle();
    void CreateTapObject(const std::string& textureName, const TapObjectSetting& setting);
    void PayBoost();

    /// Moves the object into the HUD as it fades, and disposes it there.
    void FlyToTarget(engine::DisplayObject& object, double seconds);

    Game& _game;
};

} // namespace wickerlore
