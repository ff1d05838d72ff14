/*
 * Looks up themes by name and compares their five shades with fixed colours, then checks that the
 * card each theme requires is a theme card. A last test covers the fallback for an unknown name.
 */
#include "model/Themes.h"

#include "model/tables/Data.h"

#include <gtest/gtest.h>

#include <array>

namespace wickerlore {
namespace {

TEST(Themes, ShadesFollowFromTheBaseColour) {
    // light, dark, darkest and the two table colours
    using Shades = std::array<Rgb, 5>;
    // Aqua and Wood are the rows where the first table colour differs from the dark one, so they
    // would show the two being mixed up.
    const std::pair<const char*, Shades> cases[]{
        {"Classic", {0x8FD0FF, 0x136099, 0x09304C, 0x136099, 0x10507F}},
        {"Aqua", {0x7FEDFF, 0x00AFCC, 0x00414C, 0x008399, 0x006D7F}},
        {"Wood", {0xE1B08D, 0x61310D, 0x1D0E04, 0x753A10, 0x61310D}},
        {"Infection", {0xE07F7F, 0x740000, 0x3A0000, 0x740000, 0x610000}},
        {"Metal", {0xCFCFCF, 0x5F5F5F, 0x2F2F2F, 0x5F5F5F, 0x4F4F4F}},
        {"Pelmora", {0xA2C1E2, 0x2A4F76, 0x15273B, 0x2A4F76, 0x234262}},
        {"Cash", {0xA2E2A2, 0x2A762A, 0x153B15, 0x2A762A, 0x236223}},
    };
    for (const auto& [name, shades] : cases) {
        // A name missing from the table gives Classic, so it shows up as wrong shades.
        const ThemeRecord& theme = App::ThemeNamed(name);
        EXPECT_EQ((Shades{theme.lightColor, theme.darkColor, theme.darkestColor, theme.tableColor1,
                          theme.tableColor2}),
                  shades)
            << name;
        EXPECT_EQ(Data::GetCard(theme.requiredCardID).type, CardType::Theme) << name;
    }
}

TEST(Themes, AnUnknownNameGivesTheDefault) {
    EXPECT_EQ(App::ThemeNamed("Neon").name, "Classic");
}

} // namespace
} // namespace wickerlore
