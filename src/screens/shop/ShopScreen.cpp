/*
 * Assembles a shop's heading from parts, hangs a list of rows beneath it and carries out
 * purchases. `BeginHeading` has to come first, because it creates the container that the other
 * parts are added to and the effects that a purchase plays. `Open` comes last, since it measures
 * the finished heading to place the list. After that, `_currentMenu` decides which rows are shown,
 * and a click on a treasure row applies it, refreshes the displays, celebrates and saves.
 */
#include "screens/shop/ShopScreen.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "model/formulas/Treasures.h"
#include "player/UserData.h"
#include "screens/ScreenTitle.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/hud/Hud.h"
#include "screens/main/Header.h"
#include "screens/main/Main.h"
#include "screens/main/VideoRewards.h"
#include "screens/shop/TreasureEffects.h"
#include "ui/choices/ChoiceList.h"
#include "ui/widgets/ViewPort.h"
#include "ui/widgets/buttons/MediumToggleButton.h"
#include "utils/WordNumbers.h"

namespace wickerlore {
namespace {

constexpr double gap = 10;
constexpr double tabGap = 4;
constexpr double textLineHeight = 15;

std::shared_ptr<controls::LayoutGroup> CreateRow(double rowGap) {
    return Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Horizontal, .gap = rowGap, .verticalAlign = VerticalAlign::Center});
}

} // namespace

// The rows are rebuilt from nothing, so the same call serves for filling the list, switching tabs
// and refreshing.
void ShopScreen::UpdateListChoices() {
    Choices().RemoveChoiceListChoices();
    Choices().AddListChoices(_currentMenu == Menu::Own ? CreateChoices() : VideoRewards::GemsShopChoices());
}

// Needs `AddBalanceLine` to have run, which creates the field, and a currency for which `Balance`
// yields a value, as the result is dereferenced unchecked.
void ShopScreen::UpdateCountTextField() {
    const double balance = *UserData::User().appVars.Balance(_currency);
    _countTextField->SetText(WordNumbers::getWordNumbers(balance) + " " +
                             UFS::Out(_currency == Currency::Gems ? "gems" : "magic_scrolls"));
}

void ShopScreen::Dispose() {
    // The effects are not a display child of this screen, so they are disposed by hand. That also
    // removes a running time warp from the stage and brings the music back.
    App::RemoveAndDispose(_effects);
    MainInterface::Dispose();
}

void ShopScreen::BeginHeading(std::string_view sceneImage, std::string_view titleTextID) {
    InterfaceSetup(ListUse::Shown);
    SceneView().SetSceneImage(sceneImage);
    _effects = std::make_shared<TreasureEffects>();

    _heading = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Vertical, .gap = gap, .horizontalAlign = HorizontalAlign::Center});
    _heading->SetWidth(App::Metrics().maxWidth);
    _heading->Add<ScreenTitle>(UFS::Out(titleTextID), Guard([this] { InfoIconTouch(); }));
    AddChild(_heading);
}

// The box depends on the line count and not on the text: two lines make it 30 high whatever they
// say. Wrapping is on only from two lines up.
std::shared_ptr<engine::TextField> ShopScreen::AddTextLine(std::string text, int lineCount) {
    auto line = Text::CreateTextField({.text = std::move(text),
                                       .width = App::Metrics().layoutsWidth,
                                       .height = textLineHeight * lineCount,
                                       .fontSizeMultiplier = 1.2,
                                       .color = App::CurrentTheme().lightestColor,
                                       .wordWrap = lineCount > 1,
                                       .outlineColor = App::CurrentTheme().textOutlineColor});
    _heading->AddChild(line);
    return line;
}

void ShopScreen::AddBalanceLine(Currency currency) {
    // Set before the update below, which reads it to choose both the balance and its label.
    _currency = currency;
    // Created without a text, because `UpdateCountTextField` fills it in.
    _countTextField = Text::CreateTextField({.fontSizeMultiplier = 1.6,
                                             .color = App::CurrentTheme().lightestColor,
                                             .outlineColor = App::CurrentTheme().textOutlineColor});
    UpdateCountTextField();

    const auto line = CreateRow(6);
    line->AddChild(Assets::CreateImage(currency == Currency::Gems ? "icons/medium/multiple-gems"
                                                                  : "icons/medium/magic-scroll-currency"));
    line->AddChild(_countTextField);
    _heading->AddChild(line);
}

void ShopScreen::AddTabs(std::string caption, std::string icon) {
    const auto tabs = CreateRow(tabGap);
    // The captures by reference are fine for calls within this method. The click handler outlives
    // it, and so copies `menu`.
    const auto addTab = [&](Menu menu, std::string text, std::string picture) {
        // The two tabs and the gap fill the layout width exactly: at 300, each is (300 - 4) / 2 =
        // 148 wide.
        const auto tab = tabs->Add<MediumToggleButton>(
            MediumToggleButton::Settings{.icon = std::move(picture),
                                         .text = std::move(text),
                                         .onClickFunction = Guard([this, menu] { ShowMenu(menu); }),
                                         .buttonWidth = (App::Metrics().layoutsWidth - tabGap) / 2});
        tab->SetSelected(menu == _currentMenu);
    };
    addTab(Menu::Own, std::move(caption), std::move(icon));
    addTab(Menu::GetGems, "Get Gems", "icons/small/multiple-gems");
    _heading->AddChild(tabs);
}

void ShopScreen::Open() {
    // The height is read once, here. A line added to the heading later would push into the list.
    PlaceChoiceList(_heading->Height() + gap);
    UpdateListChoices();
    PlayTutorial();
}

// The heading and its balance stay as they are; just the rows change.
void ShopScreen::ShowMenu(Menu menu) {
    _currentMenu = menu;
    UpdateListChoices();
}

// The screen must have a balance line, since `GrantTreasure` refreshes it after a purchase.
ChoiceItems ShopScreen::CreateTreasureChoices(std::span<const Treasure> treasures) {
    ChoiceItems choices;
    for (const Treasure& treasure : treasures) {
        // The handler keeps its own copy of the treasure, so the rows do not depend on the span
        // after this call. A `maxLevel` of 0 means that the row gets no upgrade ID.
        choices.emplace_back(
            ChoiceButtonObject{.textID = treasure.ID,
                               .icon = iconFromName,
                               .price = treasure.price,
                               .priceType = treasure.priceType,
                               .priceSteadyIncrease = treasure.priceSteadyIncrease,
                               .choiceUpgradeID = treasure.maxLevel > 0 ? treasure.ID : "",
                               .maxLevel = treasure.maxLevel,
                               .onClickFunction = Guard([this, treasure] { GrantTreasure(treasure); })});
    }
    return choices;
}

// Charging the price is not part of this method; it deals with what the player gets.
void ShopScreen::GrantTreasure(const Treasure& treasure) {
    // Comes first, as the displays below are meant to show the new values and the save at the end
    // has to include them.
    treasure.apply(UserData::User().appVars);
    Hud& hud = ParentScreen().GetGame().GetHud();
    hud.UpdateQuickStats();
    hud.UpdateCharacterProgressBar();
    ParentScreen().GetHeader().UpdateChapterProgressBar();

    _effects->MagicTreasureEffects(treasure.effect, treasure.ID);
    UpdateCountTextField();
    UserData::SaveUserData();
}

} // namespace wickerlore
