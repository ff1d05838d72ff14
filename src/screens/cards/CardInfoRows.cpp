/*
 * Builds the informing rows of a choice list, each an icon beside one line of text on a
 * translucent band. The public functions choose text and icon and fill a `Row`; `AddRow` does all
 * the layout and appends the result to the list. Locked cards and locked expansions share
 * `AddGoalRow`, so their wording and sparkles stay alike.
 */
#include "screens/cards/CardInfoRows.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "player/Grants.h"
#include "ui/choices/ChoiceList.h"
#include "ui/graphics/Particles.h"
#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore::CardInfoRows {
namespace {

/// Low enough for the first choice to show under the row on a tablet.
constexpr double iconSize = 28;
constexpr double padding = 2;
constexpr double iconGap = 8;
constexpr double bandAlpha = 0.45;

struct Row {
    std::string text;
    // A view, so the characters behind it must live until `AddRow` returns.
    std::string_view icon;
    bool isHtmlText = false;
    HorizontalAlign align = HorizontalAlign::Center;
    bool sparkles = false;
};

void AddRow(ChoiceList& list, Row row) {
    const double width = App::Metrics().layoutsWidth;
    const auto icon = std::make_shared<engine::Sprite>();
    const auto picture = Assets::CreateImage(row.icon);
    // Brings art of any height to the same size: a picture 56 high gets scale 0.5 and ends up 28
    // high. Its height must not be zero. The scale goes on the picture, not on the sprite around
    // it, whose own coordinates stay in layout units.
    picture->SetScale(iconSize / picture->Height());
    icon->AddChild(picture);
    icon->SetPosition(iconGap, padding);

    // Read after the icon is placed and filled. With a square icon the text starts at 8 + 28 + 8 =
    // 44, and in a layout 320 wide it gets 320 - 44 - 8 = 268.
    const double textX = icon->X() + icon->Width() + iconGap;
    const auto text = Text::CreateTextField({.text = std::move(row.text),
                                             .width = width - textX - iconGap,
                                             .height = icon->Height(),
                                             .fontSizeMultiplier = 1.4,
                                             .color = App::CurrentTheme().lightestColor,
                                             .horizontalAlign = row.align,
                                             .isHtmlText = row.isHtmlText,
                                             .wordWrap = false});
    text->SetPosition(textX, padding);

    // A control of a fixed size, so that stray sparkles do not change the row's height.
    const auto band = std::make_shared<controls::Control>();
    band->SetSize(width, icon->Height() + 2 * padding);
    // Added first so that it lies behind the rest. Only the quad is translucent; icon and text
    // keep their full strength.
    band->Add<engine::Quad>(band->Width(), band->Height(), engine::black)->SetAlpha(bandAlpha);
    band->AddChild(icon);
    band->AddChild(text);
    list.AddListChoices({band});
    if (row.sparkles) {
        Particles::ApplyParticleEffect(*icon, ParticleType::AchievementChestSparkles);
    }
}

std::string HighlightedChapter(double chapter) {
    // A chapter below 1 reads as 1, so an `unlockChapter` of 0 still gives "Chapter 1". Rows that
    // contain this text set `isHtmlText`.
    return App::Highlight("Chapter " + Maths::NumberText(std::max(chapter, 1.0)));
}

void AddGoalRow(ChoiceList& list, double chapter, const std::string& prize) {
    AddRow(list, {.text = "Reach " + HighlightedChapter(chapter) + " to unlock this " + prize,
                  .icon = "icons/large/reward-not-received",
                  .isHtmlText = true,
                  .sparkles = true});
}

} // namespace

void AddAchievementSprite(ChoiceList& list, const CardData& card) {
    if (UserData::IsCardUnlocked(card.ID)) {
        AddRow(list, {.text = "Card unlocked at " + HighlightedChapter(card.unlockChapter),
                      .icon = "icons/large/reward-received",
                      .isHtmlText = true});
    } else {
        AddGoalRow(list, card.unlockChapter, "card");
    }
}

void AddAchievementSprite(ChoiceList& list, Expansion lockedExpansion) {
    AddGoalRow(list, Data::ExpansionUnlockLevel(lockedExpansion), "expansion");
}

// Leaves `isHtmlText` off, so the notice is shown as plain text.
void AddNoticeSprite(ChoiceList& list, std::string notice, std::string_view icon) {
    AddRow(list, {.text = std::move(notice), .icon = icon, .align = HorizontalAlign::Left});
}

} // namespace wickerlore::CardInfoRows
