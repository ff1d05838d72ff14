/*
 * Builds the game's themes from short recipes and finds them by name. `Mix` derives a full record
 * from a recipe's base colour, and `ThemeSettings` runs it once for each theme and keeps the
 * results. `ThemeNamed` searches that same table, so its references stay valid until the program
 * ends.
 */
#include "model/Themes.h"

#include "model/Settings.h"

#include <algorithm>
#include <array>

namespace wickerlore::App {
namespace {

/// What sets a theme apart. Its other colours are shades of the base colour.
struct ThemeRecipe {
    const char* name = "";
    int sortOrder = 0;
    const char* overlay = "";
    Rgb baseColor = 0;
    const char* requiredCardID = "";
    // The fields from here on have defaults that suit most recipes. Designated initializers must
    // follow the order of declaration, so moving a field means reordering the recipes too.
    double darkShade = 0.4;
    double darkestShade = 0.7;
    Rgb disabledColor = 0x868686;
};

// The table colours use fixed shades, so a recipe's `darkShade` changes `darkColor` alone; with
// the default of 0.4, `darkColor` equals `tableColor1`. Fields not named here, such as `imagePath`
// and the glow colours, keep the defaults of `ThemeRecord`.
ThemeRecord Mix(const ThemeRecipe& recipe) {
    const Rgb darkest = Color::darken(recipe.baseColor, recipe.darkestShade);
    return {
        .name = recipe.name,
        .sortOrder = recipe.sortOrder,
        .overlay = recipe.overlay,
        .buttonsOverlay = recipe.overlay,
        .baseColor = recipe.baseColor,
        .lightColor = Color::bleach(recipe.baseColor, 0.5),
        .darkColor = Color::darken(recipe.baseColor, recipe.darkShade),
        .darkestColor = darkest,
        .textOutlineColor = darkest,
        .tableColor1 = Color::darken(recipe.baseColor, 0.4),
        .tableColor2 = Color::darken(recipe.baseColor, 0.5),
        .disabledColor = recipe.disabledColor,
        .requiredCardID = recipe.requiredCardID,
    };
}

} // namespace

std::span<const ThemeRecord> ThemeSettings() {
    // clang-format off
    static const std::array themes{
        Mix({.name = "Classic",   .sortOrder = 1, .overlay = "classic",   .baseColor = 0x20A1FF,
             .requiredCardID = "p5mwiNAxz"}),
        Mix({.name = "Aqua",      .sortOrder = 2, .overlay = "aqua",      .baseColor = 0x00DBFF,
             .requiredCardID = "QMbXdkipo", .darkShade = 0.2}),
        Mix({.name = "Wood",      .sortOrder = 3, .overlay = "wood",      .baseColor = 0xC3621B,
             .requiredCardID = "KYF3mrLSU", .darkShade = 0.5, .darkestShade = 0.85}),
        Mix({.name = "Infection", .sortOrder = 4, .overlay = "infection", .baseColor = 0xC20000,
             .requiredCardID = "H1PbjwWUH"}),
        Mix({.name = "Metal",     .sortOrder = 5, .overlay = "metal",     .baseColor = 0x9F9F9F,
             .requiredCardID = "IMA94qtxx", .disabledColor = 0x6A6A6A}),
        Mix({.name = "Pelmora",   .sortOrder = 5, .overlay = "pelmora",   .baseColor = 0x4684C5,
             .requiredCardID = "4d0qve5mq"}),
        Mix({.name = "Cash",      .sortOrder = 6, .overlay = "money",     .baseColor = 0x46C546,
             .requiredCardID = "WrXV5mTns"}),
    };
    // clang-format on
    return themes;
}

const ThemeRecord& ThemeNamed(std::string_view name) {
    const auto themes = ThemeSettings();
    const auto found = std::ranges::find(themes, name, &ThemeRecord::name);
    // The second search ends the recursion because the table holds "Classic", the value of
    // `defaultTheme`. Rename the two together.
    return found != themes.end() ? *found : ThemeNamed(defaultTheme);
}

} // namespace wickerlore::App
