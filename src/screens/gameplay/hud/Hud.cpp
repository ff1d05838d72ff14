/*
 * Builds the bar block at the top of the gameplay screen and keeps its figures up to date. Rebuild
 * creates the widgets and then fills them through the four update methods, which can afterwards be
 * called one by one as values change. Those methods use the widgets directly, so Rebuild must have
 * run first. A tap on the block opens the character's details, while the risk indicator lies over
 * it with a tap of its own.
 */
#include "screens/gameplay/hud/Hud.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/InputLock.h"
#include "core/display/Layout.h"
#include "core/display/Position.h"
#include "core/display/Scale.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "model/formulas/Progression.h"
#include "model/formulas/Yields.h"
#include "player/UserData.h"
#include "screens/gameplay/FlyingCurrency.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/RiskEvents.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/hud/CharacterInfo.h"
#include "screens/main/CharacterSelection.h"
#include "ui/widgets/EnhancedProgressBar.h"
#include "ui/widgets/RadialProgressBar.h"
#include "utils/Color.h"
#include "utils/Maths.h"
#include "utils/WordNumbers.h"

#include <algorithm>

namespace wickerlore {
namespace {

constexpr double levelBarHeight = 22;
constexpr double currencyBandHeight = 34;
constexpr double currencyIconGap = 4;
constexpr double quickStatsHeight = 28;
constexpr double cellHeight = 20;
constexpr double cellGap = 2;
/// Keeps a figure that is shrunk to fit off its panel's rim.
constexpr double figureInset = 4;
// Relative to the Hud; the negative y lets the indicator stand out slightly above the top edge.
constexpr engine::Point riskIndicatorPosition{12, -2};
constexpr engine::Rgb imminentRiskColor = 0xFF0000;

// The look of a background: its texture within the theme's folder, the share handed to
// scale9Gridify, and the opacity of the image.
struct Panel {
    const char* texture;
    double stretchedShare;
    double alpha;
};

constexpr Panel band{.texture = "deep-rounded", .stretchedShare = 0.4, .alpha = 0.9};
constexpr Panel cell{.texture = "deep-rounded-no-border", .stretchedShare = 0.6, .alpha = 0.5};

std::shared_ptr<engine::Sprite> CreatePanel(const Panel& panel, engine::Rgb color, engine::Size size) {
    const auto image =
        Assets::CreateImage("backgrounds/" + App::CurrentTheme().imagePath + "/" + panel.texture);
    Scale::scale9Gridify(*image, panel.stretchedShare);
    image->SetSize(size.width, size.height);
    image->SetColor(color);
    image->SetAlpha(panel.alpha);
    // The image gets a plain container, so that text added to the panel later takes on neither its
    // tint nor its transparency.
    auto container = std::make_shared<engine::Sprite>();
    container->AddChild(image);
    return container;
}

std::shared_ptr<engine::TextField> CreateFigure(engine::Size box, double fontSizeMultiplier) {
    return Text::CreateTextField({.width = box.width,
                                  .height = box.height,
                                  .fontSizeMultiplier = fontSizeMultiplier,
                                  .color = App::CurrentTheme().lightestColor,
                                  .wordWrap = false,
                                  .outlineColor = App::CurrentTheme().textOutlineColor});
}

} // namespace

void Hud::Rebuild() {
    // The old widgets go first, so a rebuild replaces the HUD instead of stacking a second one on
    // it. The widget members are all assigned again below.
    DisposeChildren();
    const double width = App::Metrics().layoutsWidth;
    const auto block = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Vertical, .horizontalAlign = HorizontalAlign::Center});
    block->SetWidth(width);
    // Makes the block answer as a whole, whichever of its parts is tapped.
    block->SetTouchGroup(true);
    _characterProgressBar = block->Add<EnhancedProgressBar>(
        EnhancedProgressBar::Properties{.width = width,
                                        .height = levelBarHeight,
                                        .textColor = engine::white,
                                        .icon = CharacterSelection::IconOf(_game.CharacterID())});
    block->AddChild(CreateCurrencyBand());
    block->AddChild(CreateQuickStats());
    AddChild(block);
    Position::AnchorTo(*block, Anchor::TopCenter);
    App::OnTap(*block, this, [this] { CharacterInfo::ShowCharacterPopUp(_game); });
    _block = block;
    // Added after the block, so that it is drawn on top and gets the taps where the two overlap.
    AddRiskIndicator();

    // The new progress bar has no caption yet. Without this reset an unchanged level would look
    // already captioned, and the bar would stay without its text.
    _captionedLevel.reset();
    UpdateCharacterProgressBar();
    UpdateMainCurrencyDisplay();
    UpdateQuickStats();
    UpdateRiskCountdown();
}

engine::DisplayObjectPtr Hud::CreateCurrencyBand() {
    const double width = App::Metrics().layoutsWidth;
    auto panel = CreatePanel(band, App::CurrentTheme().baseColor, {width, currencyBandHeight});
    _currencyIcon = Assets::CreateImage(FlyingCurrency::TextureName(_game.MainCurrencyName(), 1));
    _currencyIcon->SetY(Maths::Round((currencyBandHeight - _currencyIcon->Height()) / 2));
    // Keeps room for the icon at the left. An icon 26 wide gives an indent of 4 + 26 + 4 = 34, and
    // in a band of 300 the text gets 300 - 34 - 4 = 262. The icon's own x depends on the text and
    // is set in UpdateMainCurrencyDisplay.
    const double indent = figureInset + _currencyIcon->Width() + currencyIconGap;
    _currencyText = CreateFigure({width - indent - figureInset, currencyBandHeight}, 1.8);
    _currencyText->SetX(indent);
    panel->AddChild(_currencyIcon);
    panel->AddChild(_currencyText);
    return panel;
}

engine::DisplayObjectPtr Hud::CreateQuickStats() {
    const double width = App::Metrics().layoutsWidth;
    auto panel = CreatePanel(band, App::CurrentTheme().baseColor, {width, quickStatsHeight});
    // The 16 covers the gap between the cells and the outer margins. At a width of 300 each cell
    // is 142 wide; the left one runs from 7 to 149 and the right one from 151 to 293, which leaves
    // 7 on either side.
    const engine::Size size{(width - 16) / 2, cellHeight};
    // Adds a cell at x and returns its text field, the one part that needs updating later.
    const auto addCell = [&](double x) {
        const auto background = CreatePanel(cell, App::CurrentTheme().darkColor, size);
        background->SetPosition(x, (quickStatsHeight - cellHeight) / 2);
        auto text = CreateFigure({size.width - 2 * figureInset, size.height}, 1.2);
        text->SetX(figureInset);
        background->AddChild(text);
        panel->AddChild(background);
        return text;
    };
    _tapText = addCell((width - cellGap) / 2 - size.width);
    _incomeText = addCell((width + cellGap) / 2);
    return panel;
}

void Hud::AddRiskIndicator() {
    const std::string folder = "progress-bars/" + App::CurrentTheme().imagePath + "/radial/";
    _riskProgressBar = Add<RadialProgressBar>(RadialProgressBar::Textures{
        .progress = folder + "progress", .background = folder + "background", .icon = "icons/tiny/risk"});
    // The indicator is a child of the Hud and not of the block, so a tap on it doesn't open the
    // character's details as well.
    _riskProgressBar->SetPosition(riskIndicatorPosition);
    _riskProgressBar->SetTouchGroup(true);
    App::OnTap(*_riskProgressBar, this, [this] { RiskEvents::ShowRiskPopUp(_game); });
}

void Hud::UpdateMainCurrencyDisplay() {
    _currencyText->SetText(WordNumbers::getWordNumbers(_game.Vars().currencies.mainCurrency));
    // The icon follows the visible text, not the field's edge, so the text must be set first. With
    // the field at 34, text starting 100 into it and an icon 26 wide, x is 34 + 100 - 4 - 26 =
    // 104. Text that fills the field puts the icon at 4, the figure inset.
    _currencyIcon->SetX(_currencyText->X() + _currencyText->TextBounds().x - currencyIconGap -
                        _currencyIcon->Width());
}

void Hud::UpdateCharacterProgressBar() {
    const Character& player = _game.Vars().playerCharacter;
    const double required =
        Progression::GetNextLevelExperienceRequired(UserData::User().appVars, player.level);
    const bool isHighestLevel = player.level >= App::maxCharacterLevel;
    _characterProgressBar->SetMaximum(required);
    // At the highest level there is nothing left to gain, so the value equals the maximum and the
    // bar is full whatever the experience.
    _characterProgressBar->SetValue(isHighestLevel ? required : player.experience);
    // Compares and stores the level in one step, so gaining experience within a level moves the
    // bar without composing the caption again.
    if (std::exchange(_captionedLevel, player.level) != player.level) {
        _characterProgressBar->SetTopText(player.characterName + ": Level " +
                                          WordNumbers::getWordNumbers(player.level) +
                                          (isHighestLevel ? " (Max)" : ""));
    }
}

void Hud::UpdateQuickStats() {
    const CharacterVars& vars = _game.Vars();
    const Stats::ValueStyle style{.applyMultiplier = true,
                                  .includeStatName = false,
                                  .valueOffset = vars.currencies.mainCurrency.Offset()};
    _tapText->SetText(Stats::GetValueString(_game, vars.statistics.tap, Stat::Tap, style));
    _incomeText->SetText(Stats::GetValueString(_game, vars.statistics.income, Stat::Income, style));
    // With no effective risk the whole indicator disappears, and its tap with it.
    _riskProgressBar->SetVisible(Yields::GetEffectiveRisk(UserData::User().appVars, vars) > 0);
}

void Hud::UpdateRiskCountdown() {
    const CharacterVars& vars = _game.Vars();
    // Zero seconds left still counts as running and shows a full bar. The check on the total also
    // keeps the division below from dividing by zero.
    const bool isRunning = vars.riskEventSecondsRemaining >= 0 && vars.riskEventSecondsTotal > 0;
    const double shareLeft =
        isRunning ? std::min(vars.riskEventSecondsRemaining / vars.riskEventSecondsTotal, 1.0) : 1;
    // The bar fills as time runs out: 15 of 60 seconds left is a share of 0.25 and a value of
    // 0.75. With no countdown the share is 1 and the bar is empty.
    _riskProgressBar->SetValue(1 - shareLeft);
    // The background may be absent, and then the tint is skipped.
    if (engine::Image* background = _riskProgressBar->Background()) {
        background->SetColor(Color::brighten(imminentRiskColor, shareLeft));
    }
}

} // namespace wickerlore
