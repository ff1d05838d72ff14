/*
 * Draws one row of a choice list: an icon, one or two lines of text, an optional level and an
 * optional price tag. The constructor creates the parts once, and `Show` can then be called again
 * with other data. It fills the parts first and arranges them last, because the layout is worked
 * out from which parts are visible and how large they are. Visibility is thus the state that the
 * methods share: a hidden bottom line makes a one-line row, and a hidden icon back makes a centred
 * one.
 */
#include "ui/choices/ChoiceButton.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "ui/choices/ChoiceTerms.h"
#include "ui/choices/PriceTag.h"
#include "ui/graphics/Images.h"
#include "ui/theme/InterfaceTheme.h"
#include "utils/Color.h"
#include "utils/Maths.h"
#include "utils/Strings.h"
#include "utils/WordNumbers.h"

namespace wickerlore {
namespace {

// One line beside a backed icon gets this height, a little more than the 2 * 24 = 48 of two full
// lines.
constexpr double fullRowHeight = 49;
constexpr double fullLineHeight = 24;
constexpr double slimLineHeight = 19;
constexpr double margin = 5;
constexpr double iconGap = 8;
constexpr double rightOffset = 2;

/// How far the top line of two moves down, towards the other.
constexpr double fullTopLineDrop = 4;
constexpr double slimTopLineDrop = 2;

constexpr double topLineSizeMultiplier = 2;
constexpr double bottomLineSizeMultiplier = 1.2;

constexpr engine::Point iconBackPosition{2, 2};
constexpr double lockedIconAlpha = 0.5;

constexpr engine::Point levelPosition{0, 30};
constexpr double levelBackAlpha = 0.5;
constexpr double levelTextInset = 2;

constexpr double tagTopOnTwoLines = 6;
constexpr double tagTopOnOneLine = 2.5;
constexpr double tagTextWidthShare = 0.4;

// The size is zero because `ArrangeLines` sets the real box on each `Show`.
std::shared_ptr<engine::TextField> CreateLine(double fontSizeMultiplier) {
    return Text::CreateTextField(
        {.width = 0, .height = 0, .fontSizeMultiplier = fontSizeMultiplier, .wordWrap = false});
}

std::string TopLineOf(const ChoiceButtonObject& choice) {
    std::string text = choice.textID.empty() ? "" : UFS::Out(choice.textID, choice.textIDVars);
    if (text.empty()) {
        Debug::Trace("Error: topText must be specified!");
        // A missing text gives a visible word instead of a blank row, and leaves a trace.
        return "Empty";
    }
    return text;
}

std::string IconNameOf(const ChoiceButtonObject& choice, bool isLocked) {
    std::string name = choice.icon;
    if (name == iconFromName) {
        // The file name follows the displayed title, so rewording a title means renaming its icon.
        // Apostrophes go first: "Witch's Brew" is slugged as "Witchs Brew".
        name = "icons/medium/" + Strings::Slug(Strings::str_replace("'", "", TopLineOf(choice)));
    }
    // No icon at all is a valid choice and passes through. A name without a texture is traced and
    // replaced below.
    if (name.empty() || Assets::GetTexture(name)) {
        return name;
    }
    Debug::Trace("Icon texture missing: {}", name);
    return isLocked ? "icons/medium/locked" : "icons/medium/cross";
}

void SetLine(engine::TextField& field, const std::string& text, Rgb color, const char* fontName) {
    // The current format is changed and put back, which keeps the settings not touched here, such
    // as the font size.
    engine::TextFormat format = field.Format();
    format.font = Text::FindFont(fontName);
    format.color = color;
    field.SetFormat(format);
    field.SetText(text);
    // `Arrange` reads this to tell a one-line row from a two-line one.
    field.SetVisible(!text.empty());
}

void SetBox(engine::TextField& field, const engine::Rect& box) {
    field.SetPosition(box.x, box.y);
    field.SetSize(box.width, box.height);
}

} // namespace

// The tag gets 40 percent of the row for its text: 120 at a width of 300. The text lines are added
// last and so lie over the images.
ChoiceButton::ChoiceButton(double width)
    : _width(width),
      _iconBack(Add<engine::Image>()),
      _icon(Add<engine::Image>()),
      _levelBack(Add<engine::Image>()),
      _priceTag(Add<PriceTag>(Maths::Round(width * tagTextWidthShare))),
      _levelText(CreateLine(1)),
      _topLine(CreateLine(topLineSizeMultiplier)),
      _bottomLine(CreateLine(bottomLineSizeMultiplier)) {
    InterfaceTheme::Skin(*this);
    SetWidth(width);
    _iconBack->SetPosition(iconBackPosition);
    _levelBack->SetPosition(levelPosition);
    _levelBack->SetAlpha(levelBackAlpha);
    AddChild(_levelText);
    AddChild(_topLine);
    AddChild(_bottomLine);
}

void ChoiceButton::Show(const ChoiceButtonObject& choice, const ChoiceTerms& terms) {
    ShowLines(choice, terms);
    ShowIcon(choice, terms.isLocked);
    ShowLevel(terms.level, terms.isLocked);
    _priceTag->SetVisible(terms.HasPriceTag());
    // `priceType` is optional and is dereferenced only under this condition.
    if (terms.HasPriceTag()) {
        _priceTag->Show(terms.price, *terms.priceType, choice.priceValueOffset);
    }
    SetEnabled(!terms.isLocked);
    // Has to stay last: it reads the visibility and sizes that the calls above have set.
    Arrange(choice.style == ChoiceStyle::Slim);
}

void ChoiceButton::ShowLines(const ChoiceButtonObject& choice, const ChoiceTerms& terms) {
    std::string top = TopLineOf(choice);
    if (choice.maxLevel != 0 && App::CurrentMode() == Mode::Debug) {
        top += " [Max: " + Maths::NumberText(choice.maxLevel) + "]";
    }
    // At the cap the locked message takes the place of the description. If the chosen text is
    // empty, the row has one line.
    const std::string bottom =
        terms.isAtCap ? terms.lockedMessage : UFS::OutAlternate(choice.textID, choice.textIDVars);

    const ThemeRecord& theme = App::CurrentTheme();
    const char* font = choice.useDeviceFont ? App::deviceFont : App::defaultBitmapFont;
    SetLine(*_topLine, top, theme.lightestColor, font);
    SetLine(*_bottomLine, bottom, theme.darkestColor, font);
    // Both captions are set off against the colour of the face behind them, which changes when the
    // row is locked.
    const Rgb face = terms.isLocked ? theme.disabledColor : theme.baseColor;
    InterfaceTheme::SetOffLightCaption(*_topLine, face);
    InterfaceTheme::SetOffDarkCaption(*_bottomLine, face);
}

void ChoiceButton::ShowIcon(const ChoiceButtonObject& choice, bool isLocked) {
    Images::ShowTexture(*_icon, IconNameOf(choice, isLocked));
    _icon->SetAlpha(isLocked ? lockedIconAlpha : 1);
    _icon->SetColor(isLocked ? engine::black : engine::white);

    const bool hasBack = _icon->IsVisible() && choice.style != ChoiceStyle::Slim;
    Images::ShowTexture(*_iconBack, hasBack ? "buttons/choice/icon-back" : "");
    // The button is reused, so the scale of an earlier icon must go before the height is measured.
    _icon->SetScale(1);
    // Without a back, an icon taller than 24 is brought down to 19: one of 38 gets a scale of 0.5.
    // One of 22 keeps its size.
    if (!hasBack && _icon->Height() > fullLineHeight) {
        _icon->SetScale(slimLineHeight / _icon->Height());
    }
}

void ChoiceButton::ShowLevel(std::optional<double> level, bool isLocked) {
    const ThemeRecord& theme = App::CurrentTheme();
    Images::ShowTexture(*_levelBack, level ? "buttons/choice/" + theme.imagePath + "/icon-stat-back" : "");
    // The test is for a value and not for its size, so a level of 0 is shown too.
    _levelText->SetVisible(level.has_value());
    if (level) {
        _levelBack->SetColor(isLocked ? theme.disabledColor : theme.baseColor);
        _levelText->SetText(WordNumbers::getWordNumbers(*level));
        _levelText->SetTextColor(theme.lightestColor);
        // The box is taken from the back's bounds, so the back needs its texture first.
        SetBox(*_levelText, _levelBack->Bounds().Inflated(-levelTextInset, 0));
    }
}

void ChoiceButton::Arrange(bool isSlim) {
    const bool hasTwoLines = _bottomLine->IsVisible();
    // The row ends up 48 high with two full lines, 38 with two slim ones, 49 with one line beside
    // a backed icon and 24 with one line otherwise.
    double lineHeight = fullLineHeight;
    if (hasTwoLines && isSlim) {
        lineHeight = slimLineHeight;
    } else if (!hasTwoLines && _iconBack->IsVisible()) {
        lineHeight = fullRowHeight;
    }
    SetHeight(hasTwoLines ? 2 * lineHeight : lineHeight);
    // Right-aligned by its own width: a tag of 120 in a row of 300 starts at 300 - 2 - 120 = 178.
    _priceTag->SetPosition(_width - rightOffset - _priceTag->Width(),
                           hasTwoLines ? tagTopOnTwoLines : tagTopOnOneLine);
    // The lines come before the icon, since an icon without a back is placed by where the top
    // line's text begins.
    ArrangeLines(lineHeight, isSlim ? slimTopLineDrop : fullTopLineDrop);
    ArrangeIcon();
}

void ChoiceButton::ArrangeLines(double lineHeight, double topLineDrop) {
    const bool isLeftAligned = _iconBack->IsVisible();
    const double iconWidth = (isLeftAligned ? _iconBack : _icon)->Width();
    // A back 45 wide starts the text area at 45 + 8 = 53. With no icon it starts at 2.
    const double left = _icon->IsVisible() ? iconWidth + iconGap : rightOffset;
    const double right = _width - rightOffset;
    const double tagWidth = _priceTag->IsVisible() ? _priceTag->Width() : 0;

    engine::Rect top = engine::Rect::FromEdges(left, 0, right, lineHeight).Inflated(-margin / 2, -margin / 2);
    // Copied before the tag's width is taken off, so the bottom line keeps the full width and may
    // run beneath the tag.
    engine::Rect bottom = top.Moved({0, lineHeight - margin / 2});
    // A centred line gives up the tag's width on both sides, and so stays in the middle.
    top.x += isLeftAligned ? 0 : tagWidth;
    // With a tag of 80, a centred line starts 80 further right and is 160 narrower, while a
    // left-aligned one just loses 80 at its right end.
    top.width -= isLeftAligned ? tagWidth : 2 * tagWidth;
    // Two lines move closer together, and their boxes grow by 2.5 in height. A single line keeps
    // its place.
    if (_bottomLine->IsVisible()) {
        top.y += topLineDrop;
        top.height += margin / 2;
        bottom.height += margin / 2;
    }
    SetBox(*_topLine, top);
    SetBox(*_bottomLine, bottom);
    for (const auto& line : {_topLine, _bottomLine}) {
        line->SetHorizontalAlign(isLeftAligned ? engine::HorizontalAlign::Left
                                               : engine::HorizontalAlign::Center);
    }
}

void ChoiceButton::ArrangeIcon() {
    // Measured after `ShowIcon` has set the scale, so a shrunken icon is centred by its displayed
    // size.
    const engine::Point halfIcon{_icon->Width() / 2, _icon->Height() / 2};
    if (_iconBack->IsVisible()) {
        _icon->SetPosition(_iconBack->Bounds().Center() - halfIcon);
    } else if (_icon->IsVisible()) {
        // The text is centred in its box, so its real left edge is needed, not the box's. With
        // that edge at 120, an icon 20 wide goes to 120 - 4 - 20 = 96, and rounding keeps it on
        // whole units.
        const double textLeft = _topLine->X() + _topLine->TextBounds().x;
        _icon->SetPosition(Maths::Round(textLeft - iconGap / 2 - _icon->Width()),
                           Maths::Round(_topLine->Bounds().Center().y - halfIcon.y));
    }
}

} // namespace wickerlore
