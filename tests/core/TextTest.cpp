/*
 * Checks the way of a text from the translation file to the screen: keys spread into tables,
 * placeholders filled from values, and text fields given size, font and outline. The table test
 * passes its JSON in directly, while the others need a driver, which sets up the game that texts
 * and fonts come from. Sizes and outlines are checked by the rule between them as well as by
 * single values.
 */
#include "core/display/Text.h"

#include "core/Debug.h"
#include "core/TranslationTables.h"
#include "core/UFS.h"
#include "model/Settings.h"
#include "support/play/Driver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wickerlore::play {
namespace {

using testing::ElementsAre;

TEST(TranslationTables, SpreadTheKeysAndIgnoreThoseThatLeadNowhere) {
    // The "#" separates the steps of a path, and tutorial numbers count from 1. The missing number
    // 2 becomes an empty text, so that "third" keeps its place. Number 0, a number too large for
    // 32 bits, a path without a number, an unknown card and a value that is not a string are all
    // passed over.
    const TranslationTables tables = ReadTranslationTables({{"hello", "Hello, {appName}!"},
                                                            {"app#name", "Book"},
                                                            {"tutorials#Game#3", "third"},
                                                            {"tutorials#Game#1", "first"},
                                                            {"tutorials#Game#0", "none"},
                                                            {"tutorials#Game#99999999999", "none"},
                                                            {"tutorials#Game", "none"},
                                                            {"cards#nobody#name", "none"},
                                                            {"count", 5}});
    EXPECT_THAT(tables.userFacingStrings, ElementsAre(testing::Pair("hello", "Hello, Book!")));
    EXPECT_THAT(tables.tutorials.at("Game"), ElementsAre("first", "", "third"));
    EXPECT_TRUE(tables.cards.empty());
    // The input names no scene, so these five entries do not come from it.
    EXPECT_EQ(tables.scenes.at("NHd69eSI").at("Battles").size(), 5);
}

TEST(UFS, FillsPlaceholdersInOrderAndDropsTheRest) {
    Driver driver;
    driver.Wait(0.1);
    // Placeholders are filled one after the other over the whole text. The first value is itself
    // "{2}", so the second value then fills both places.
    EXPECT_EQ(UFS::Out("battle_reward", {"{2}", 0.5}), "Defeat 0.5 and win 0.5!");
    // A placeholder without a value vanishes instead of showing its braces.
    EXPECT_EQ(UFS::Out("battle_reward", {5}), "Defeat 5 and win !");
    EXPECT_EQ(UFS::OutAlternate(UFS::passValues, {"a", "b"}), "b");
    EXPECT_EQ(UFS::OutAlternate("battle_fight"), "");
    EXPECT_EQ(UFS::Out("no_such_key"), "");
    // Only the unknown key is recorded. "battle_fight", which merely has no alternate, is not
    // counted as missing.
    EXPECT_THAT(UFS::MissingTexts(), ElementsAre("no_such_key"));
    EXPECT_EQ(App::Highlight("x", 0x00DBFF, "+5"), R"(<FONT COLOR="#DBFF" SIZE="+5">x</FONT>)");
}

TEST(UFS, AMissingTextIsAFaultInModeDebug) {
    Driver driver({.mode = "Debug"});
    driver.Wait(0.1);
    // The same lookup that gives an empty text above throws in this mode.
    EXPECT_THROW(std::ignore = UFS::Out("no_such_key"), Debug::Fault);
}

TEST(Text, FieldsTakeTheirSizeFontAndAutoSizeFromTheRecord) {
    const Driver driver;
    using engine::AutoSize;
    // A field grows along each side whose length is left open, and keeps the sides that are given.
    const struct {
        std::optional<double> width, height;
        AutoSize autoSize;
    } sides[]{{288, {}, AutoSize::Vertical},
              {{}, {}, AutoSize::BothDirections},
              {288, 40, AutoSize::None},
              {{}, 40, AutoSize::Horizontal}};
    for (const auto& side : sides) {
        EXPECT_EQ(Text::CreateTextField({.width = side.width, .height = side.height})->GetAutoSize(),
                  side.autoSize);
    }
    // With a base size of 10, 12.5 is rounded up to 13 and 14.4 down to 14.
    EXPECT_EQ(Text::CreateTextField({.fontSizeMultiplier = 1.25})->Format().size, 13);
    EXPECT_EQ(Text::CreateTextField({.fontSizeMultiplier = 1.44})->Format().size, 14);

    const auto fontOf = [](const TextFieldProperties& properties) {
        return Text::CreateTextField(properties)->Format().font;
    };
    // Plain text gets the bitmap font, but the accented letter sends the same kind of field to the
    // device font. HTML text and the TrueType method both take the default font.
    EXPECT_EQ(fontOf({.text = "Tap"}), Text::FindFont(App::defaultBitmapFont));
    EXPECT_EQ(fontOf({.text = "Crème"}), Text::FindFont(App::deviceFont));
    EXPECT_EQ(fontOf({.text = "Crème", .isHtmlText = true}), Text::FindFont(App::defaultFont));
    EXPECT_EQ(fontOf({.text = "Tap", .method = TextMethod::TrueType}), Text::FindFont(App::defaultFont));
    // The checks above tell the fonts apart only if these two differ.
    EXPECT_NE(Text::FindFont(App::defaultBitmapFont), Text::FindFont(App::defaultFont));
}

TEST(Text, OutlinesGrowWithTheFontSizeUpToFive) {
    const Driver driver;
    const auto thickness = [](double fontSizeMultiplier, double outlineSizeMultiplier) {
        const auto field = Text::CreateTextField({.fontSizeMultiplier = fontSizeMultiplier,
                                                  .outlineColor = 0x09304C,
                                                  .outlineSizeMultiplier = outlineSizeMultiplier});
        return field->Outline() ? field->Outline()->width : 0;
    };
    // The unit is measured instead of written down: size 12 has an outline of three steps. Should
    // it be 0, every comparison below would hold for nothing, hence the check that follows.
    const double step = thickness(1.2, 1) / 3;
    EXPECT_GT(step, 0);
    // Sizes 12 and 14 share three steps, 18 has four, and 25 and 40 both have five, the upper
    // limit.
    EXPECT_DOUBLE_EQ(thickness(1.4, 1), 3 * step);
    EXPECT_DOUBLE_EQ(thickness(1.8, 1), 4 * step);
    EXPECT_DOUBLE_EQ(thickness(1.8, 0.5), 2 * step);
    // A multiplier of 0 counts as not set and acts like 1.
    EXPECT_DOUBLE_EQ(thickness(1.8, 0), 4 * step);
    EXPECT_DOUBLE_EQ(thickness(2.5, 1), 5 * step);
    EXPECT_DOUBLE_EQ(thickness(4, 1), 5 * step);
    // Colour 0 means no outline, so a black one cannot be asked for this way.
    EXPECT_FALSE(Text::CreateTextField({.outlineColor = 0})->Outline());
}

} // namespace
} // namespace wickerlore::play
