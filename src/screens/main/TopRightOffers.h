#pragma once

#include "engine/display/Sprite.h"

namespace wickerlore {

/// The shaking icon in the top right corner, which asks for a rating or offers gems for a video. Which one
/// shows, if any, is decided when the main screen loads and after each tap on it.
class TopRightOffers final : public engine::Sprite {
public:
    TopRightOffers();

    /// Whether the player may be asked for a rating again.
    [[nodiscard]] static bool LastRateUsRequestTimestampCheck();

    /// Whether the alien with its offer may fly again.
    [[nodiscard]] static bool LastAlienAdOfferTimestampCheck();

private:
    void CheckDisplayTopRightIcon();
    void AddWatchAdIcon();
    void AddIcon(std::string_view textureName, std::string name, std::function<void()> showPopUp);
};

} // namespace wickerlore
