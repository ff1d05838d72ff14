/*
 * Draws a price on a label made of an end piece and a middle piece that is stretched to fit.
 * `Show` sets the textures and the text, and `LayOut` then places everything by the sizes that
 * result, so it has to run last. A currency without an icon is named in the text instead.
 */
#include "ui/choices/PriceTag.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Translations.h"
#include "core/display/Text.h"
#include "core/navigation/ScreenName.h"
#include "core/navigation/Screens.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "model/save/CharacterVars.h"
#include "ui/graphics/Images.h"
#include "utils/Strings.h"
#include "utils/WordNumbers.h"

#include <cmath>

namespace wickerlore {
namespace {

constexpr double textSizeMultiplier = 1.1;
constexpr double textPadding = 4;
constexpr std::size_t longestUncutText = 20;

/// Null on any screen but the gameplay screen, where alone the main currency is that of a character.
const CharacterVars* PayingCharacter() {
    return App::CurrentHostedScreenName() == ScreenName::Game ? App::CurrentCharacterVars() : nullptr;
}

// Names the label's textures, and the icons of all currencies but the main one, whose icon goes by
// the character's ID.
std::string TagKind(Currency currency) {
    return currency == Currency::MainCurrency ? "currency" : Strings::Slug(ToText(currency));
}

/// Empty when the currency has no icon.
std::string IconName(Currency currency) {
    std::string name = "icons/currencies/";
    if (currency != Currency::MainCurrency) {
        name += TagKind(currency);
    } else if (const CharacterVars* character = PayingCharacter()) {
        name += character->playerCharacter.ID;
    }
    // Without a paying character the name is still the bare folder, so this test also covers that
    // case.
    return Assets::Manager().HasTexture(name) ? name : "";
}

/// For a tag without an icon.
std::string PriceWithCurrencyName(double price, Currency currency, double valueOffset) {
    if (currency == Currency::MainCurrency && PayingCharacter()) {
        return WordNumbers::getWordNumbers(price, {.valueOffset = valueOffset}) + " " +
               App::MainCurrencyName(PayingCharacter()->playerCharacter.ID);
    }
    std::string text = WordNumbers::getWordNumbers(price) + " " + std::string(ToText(currency));
    // For a price of 1, a text that ends in "Gems" ends in "Gem".
    if (price == 1 && text.ends_with('s')) {
        text.pop_back();
    }
    return text;
}

} // namespace

// Children are drawn in the order in which they are added, so the text comes last and lies over
// the images. The members' declaration order decides the order of the images.
PriceTag::PriceTag(double maxTextWidth)
    : _maxTextWidth(maxTextWidth),
      _end(Add<engine::Image>()),
      _middle(Add<engine::Image>()),
      _currencyIcon(Add<engine::Image>()),
      _text(Text::CreateTextField({.fontSizeMultiplier = textSizeMultiplier, .wordWrap = false})) {
    AddChild(_text);
}

void PriceTag::Show(double price, Currency priceType, double priceValueOffset) {
    Images::ShowTexture(*_end, "buttons/choice/price-tags/end-" + TagKind(priceType));
    Images::ShowTexture(*_middle, "buttons/choice/price-tags/mid-" + TagKind(priceType));

    const std::string icon = IconName(priceType);
    Images::ShowTexture(*_currencyIcon, icon);

    // Set on each showing, so that a reused tag follows the current theme.
    _text->SetTextColor(App::CurrentTheme().lightestColor);
    _text->SetText(icon.empty() ? PriceWithCurrencyName(price, priceType, priceValueOffset)
                                : WordNumbers::getWordNumbers(price, {.valueOffset = priceValueOffset}));
    // The width decides whether the text is cut, the length limit how much of it stays.
    if (_text->Width() > _maxTextWidth) {
        _text->SetText(Strings::limitString(_text->Text(), longestUncutText));
    }
    LayOut();
}

void PriceTag::LayOut() {
    const double left = _end->Width();
    const double height = _end->Height();
    // A hidden icon takes no room, whatever width its image still has.
    const double iconWidth = _currencyIcon->IsVisible() ? _currencyIcon->Width() : 0;

    _middle->SetX(left);
    // An icon of 20 and a text of 41.3 give ceil(61.3) + 8 = 70. The text then starts 24 into the
    // middle piece and ends at 65.3.
    _middle->SetWidth(std::ceil(iconWidth + _text->Width()) + 2 * textPadding);
    // An icon taller than the label gets a negative y and overhangs evenly: 36 on a label of 30
    // starts at -3.
    _currencyIcon->SetPosition(left, (height - _currencyIcon->Height()) / 2);
    _text->SetPosition(left + iconWidth + textPadding, (height - _text->Height()) / 2);
}

engine::Rect PriceTag::LocalBounds() const {
    return _end->Bounds().Union(_middle->Bounds());
}

} // namespace wickerlore
