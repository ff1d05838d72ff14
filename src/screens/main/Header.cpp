/*
 * Lays out the logo and, beside it, a column with the next chapter's reward over the chapter bar.
 * The pieces are built once in the constructor, and the update methods then copy the save record
 * into them, so they have to be called when the record changes. The bar alone can be rebuilt, for
 * a new theme, and its caption is tracked apart so that it is written again just when the chapter
 * changes.
 */
#include "screens/main/Header.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/UFS.h"
#include "core/display/Layout.h"
#include "core/display/Position.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "model/formulas/Progression.h"
#include "player/Cards.h"
#include "player/UserData.h"
#include "screens/main/Main.h"
#include "ui/widgets/EnhancedProgressBar.h"
#include "utils/Strings.h"
#include "utils/WordNumbers.h"

namespace wickerlore {
namespace {

constexpr double gap = 10;
constexpr double chapterBarHeight = 22;
constexpr const char* mysteryIcon = "icons/tiny/mystery";

std::shared_ptr<engine::TextField> CreateRewardText(std::string text, double height) {
    return Text::CreateTextField({.text = std::move(text),
                                  .height = height,
                                  .fontSizeMultiplier = 1.2,
                                  .color = App::CurrentTheme().lightestColor,
                                  .outlineColor = App::CurrentTheme().textOutlineColor});
}

} // namespace

Header::Header()
    : LayoutGroup({.kind = LayoutKind::Horizontal,
                   .gap = gap,
                   .paddingTop = Main::marginTopBottom,
                   .horizontalAlign = HorizontalAlign::Center,
                   .verticalAlign = VerticalAlign::Center}) {
    const ScreenMetrics& metrics = App::Metrics();
    const auto logo = Assets::CreateImage("logo/logo-top-left");
    // The height includes the top padding, so the row below it is exactly as tall as the logo.
    SetSize(metrics.layoutsWidth, logo->Height() + Main::marginTopBottom);
    SetTouchable(false);
    Position::AnchorTo(*this, Anchor::TopCenter, {0, metrics.topOffset});
    AddChild(logo);

    _chapterLayout = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Vertical, .gap = gap, .horizontalAlign = HorizontalAlign::Center});
    // The column gets what the logo and one gap leave: in a layout 600 wide with a logo of 200,
    // that is 600 - 200 - 10 = 390.
    _chapterLayout->SetSize(metrics.layoutsWidth - logo->Width() - gap, logo->Height());
    AddChild(_chapterLayout);
    // The reward line goes in before the bar and so stands above it. UpdateNextChapterReward needs
    // the line's icon and texts, so it comes last.
    AddNextRewardLine();
    AddChapterProgressBar();
    UpdateNextChapterReward();
}

// The mystery icon and the card text are starting values that UpdateNextChapterReward replaces
// where needed. The icon's height sets that of both texts and of the line.
void Header::AddNextRewardLine() {
    _nextRewardIcon = Assets::CreateImage(mysteryIcon);
    const double height = _nextRewardIcon->Height();
    _nextRewardLabel = CreateRewardText(UFS::Out("next_reward") + ":", height);
    _nextRewardText = CreateRewardText(UFS::Out("new_card"), height);

    const auto reward = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Horizontal, .gap = 4, .verticalAlign = VerticalAlign::Center});
    reward->AddChild(_nextRewardIcon);
    reward->AddChild(_nextRewardText);

    const auto line = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Horizontal, .gap = 8, .paddingLeft = 4, .verticalAlign = VerticalAlign::Center});
    line->SetSize(_chapterLayout->Width(), height);
    line->AddChild(_nextRewardLabel);
    line->AddChild(reward);
    _chapterLayout->AddChild(line);
}

// The bar is the column's last child, so a rebuilt one lands in the same place under the reward
// line.
void Header::AddChapterProgressBar() {
    App::RemoveAndDispose(_chapterProgressBar);
    _chapterProgressBar = _chapterLayout->Add<EnhancedProgressBar>(
        EnhancedProgressBar::Properties{.width = _chapterLayout->Width(),
                                        .height = chapterBarHeight,
                                        .textColor = engine::white,
                                        .icon = "icons/tiny/book",
                                        .iconGap = 4});
    // A new bar has no caption yet. Zero makes the stored chapter differ from the current one, so
    // the update below writes it; with the old number kept, the caption would be skipped.
    _captionedChapter = 0;
    UpdateChapterProgressBar();
}

void Header::UpdateChapterProgressBar() {
    const AppVars& appVars = UserData::User().appVars;
    const double required = Progression::GetNextChapterExperienceRequired(appVars);
    const bool isLastChapter = appVars.currentChapter >= App::maxChapter;
    _chapterProgressBar->SetMaximum(required);
    // In the last chapter the value equals the maximum, so the bar is full whatever the
    // experience.
    _chapterProgressBar->SetValue(isLastChapter ? required : appVars.chapterExperience);
    // The exchange stores the current chapter and returns the one captioned before. Going from 4
    // to 5 writes the caption once, and further calls during chapter 5 move just the bar.
    if (std::exchange(_captionedChapter, appVars.currentChapter) != appVars.currentChapter) {
        _chapterProgressBar->SetTopText("Chapter " + WordNumbers::getWordNumbers(appVars.currentChapter) +
                                        (isLastChapter ? " (Max)" : ""));
    }
}

void Header::UpdateNextChapterReward() {
    const double next = UserData::User().appVars.currentChapter + 1;
    // With one chapter to go, next equals the maximum and its reward still shows; from the last
    // chapter on, the message takes over.
    if (next > App::maxChapter) {
        _nextRewardLabel->SetText(UFS::Out("max_chapter_reached"));
        _nextRewardText->SetText("");
        // Transparency hides the icon without removing it from the line; ShowNextReward makes it
        // visible again.
        _nextRewardIcon->SetAlpha(0);
    } else if (const auto card = Cards::GetCardRewardForChapter(next); card && !card->isUnlocked) {
        ShowNextReward(mysteryIcon, UFS::Out("new_card"));
    } else {
        ShowNextReward("icons/tiny/multiple-gems",
                       Strings::numberDelimiter(Progression::GetGemsRewardForChapter(next)) + " " +
                           UFS::Out("gems"));
    }
}

void Header::ShowNextReward(std::string_view icon, std::string text) {
    _nextRewardIcon->SetAlpha(1);
    _nextRewardIcon->SetTexture(Assets::GetTexture(icon));
    // A new texture does not resize the image by itself, so the size is fitted after the swap.
    _nextRewardIcon->ReadjustSize();
    _nextRewardText->SetText(std::move(text));
}

} // namespace wickerlore
