#pragma once

#include "engine/display/Sprite.h"

namespace wickerlore {

class Game;

/// The alien who now and then flies across the scene, and has an offer for a player who taps it.
class AlienVisitor final : public engine::Sprite {
public:
    explicit AlienVisitor(Game& game) : _game(game) {}

    /// Starts a flight if one is due, and ends any earlier one.
    void AddAlienOffer();

private:
    void StartFlight();
    void RemoveAlien();
    void MakeOffer();
    void OfferVideo(bool isForGems);

    Game& _game;
};

} // namespace wickerlore
