#pragma once

#include "utils/Color.h"

#include <span>
#include <string>
#include <string_view>

namespace wickerlore {

struct ThemeRecord {
    std::string name;
    int sortOrder = 0;
    /// Texture names under "overlays/backgrounds/" and "overlays/buttons/".
    std::string overlay;
    std::string buttonsOverlay;
    /// The folder of the control skins.
    std::string imagePath = "theme-001";

    Rgb baseColor = 0;
    Rgb lightColor = 0;
    Rgb darkColor = 0;
    Rgb lightestColor = 0xFFFFFF;
    Rgb darkestColor = 0;
    Rgb textOutlineColor = 0;
    Rgb tableColor1 = 0;
    Rgb tableColor2 = 0;
    Rgb bonusColor = 0xFFDF00;
    Rgb positiveGlowColor = 0xFFFFFF;
    Rgb negativeGlowColor = 0xFF0000;
    Rgb disabledColor = 0;

    /// The theme card that unlocks it.
    std::string requiredCardID;
};

namespace App {

/// Every theme, in the order of the theme choice.
[[nodiscard]] std::span<const ThemeRecord> ThemeSettings();

/// The theme of that name, or the default theme when there is none.
[[nodiscard]] const ThemeRecord& ThemeNamed(std::string_view name);

} // namespace App
} // namespace wickerlore
