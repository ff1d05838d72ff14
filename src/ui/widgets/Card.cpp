/*
 * Draws one collectible card at one of three sizes. LookOf turns the size into factors, parts of
 * texture names and an opacity, and the constructor adds the children in drawing order: face,
 * portrait, texts, type badge and, at full size for a card that is not owned, a veil. Positions
 * are written for full size and multiplied by the scale. The portrait and the name field are kept
 * as members because they can be altered after construction.
 */
#include "ui/widgets/Card.h"

#include "core/Assets.h"
#include "core/InputLock.h"
#include "core/display/Text.h"
#include "core/navigation/Screens.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Image.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

namespace wickerlore {

namespace {

// The layout, at full size.
constexpr engine::Point portraitPosition{12, 32};
constexpr engine::Rect nameBox{18, 7, 143, 22};
constexpr engine::Rect descriptionBox{15, 204, 149, 68};
constexpr double badgeY = 167;
constexpr double fontSizeMultiplier = 1.8;

constexpr engine::Rgb inkColor = 0x002179;
constexpr double veilAlpha = 0.35;

/// What differs between the sizes of a card. The thumbnails of the smallest are drawn small already.
struct Look {
    double scale;
    // Applies to textures, while `scale` applies to positions and text. They differ at Quarter,
    // where a position shrinks to 0.25 but a thumbnail is drawn at 1.
    double pictureScale;
    const char* pictureSuffix;
    const char* portraitFolder;
    /// Without it a card that is not owned lies under a veil.
    std::optional<double> notOwnedAlpha;
};

Look LookOf(CardScale scale) {
    switch (scale) {
    case CardScale::Half:
        return {0.5, 0.5, "", "cards-portraits/", 0.5};
    case CardScale::Quarter:
        return {0.25, 1, "-thumb", "", 0.35};
    case CardScale::Full:
        break;
    }
    return {1, 1, "", "cards-portraits/", std::nullopt};
}

std::shared_ptr<engine::TextField> CreateText(const std::string& text, const engine::Rect& box,
                                              engine::Rgb color, double scale) {
    auto field = Text::CreateTextField({.text = text,
                                        .width = box.width * scale,
                                        .height = box.height * scale,
                                        .fontSizeMultiplier = fontSizeMultiplier * scale,
                                        .color = color});
    field->SetPosition(box.x * scale, box.y * scale);
    return field;
}

} // namespace

Card::Card(CardObject card, CardScale scale) : _card(std::move(card)), _scale(scale) {
    const Look look = LookOf(_scale);
    SetTouchGroup(true);
    AddPicture(std::string("faces/default") + look.pictureSuffix);
    _portrait = AddPicture(PortraitName());
    _portrait->SetPosition(portraitPosition * look.scale);
    AddTexts();
    AddTypeBadge();
    // Stays after the other children, because the veil of a full-size card is itself a child and
    // has to lie over them.
    if (!_card.isUnlocked) {
        ShowAsNotOwned();
    }
    if (_scale != CardScale::Full) {
        App::OnTap(*this, this, [this] { CardTapped(); });
    }
}

void Card::ReloadCardPortrait() {
    const engine::TexturePtr texture = Assets::GetTexture(PortraitName());
    // An unchanged texture needs no work. A new one may have other dimensions, so the image
    // readjusts its size.
    if (texture != _portrait->GetTexture()) {
        _portrait->SetTexture(texture);
        _portrait->ReadjustSize();
    }
}

void Card::RescaleGlowFilter(double newScaleReduction) {
    // The outline is given the inverse of the reduction, so 2 gives 0.5, and the argument must not
    // be 0.
    Text::ApplyTextOutline(*_nameTextField, inkColor, 1 / newScaleReduction);
}

bool Card::IsSecret() const {
    // Unlocking the card ends the secrecy. Until then its portrait, name and description are
    // hidden, while the badge still shows its type.
    return _card.isSecretUnlock && !_card.isUnlocked;
}

std::string Card::PortraitName() const {
    if (IsSecret()) {
        return "portraits/secret";
    }
    const Look look = LookOf(_scale);
    // With the expansion slug "base" and the ID "fox", half size looks for
    // cards-portraits/base/fox and quarter size for base/fox-thumb. If the manager has no such
    // texture, the default portrait stands in until ReloadCardPortrait finds the real one.
    const std::string name =
        look.portraitFolder + Strings::Slug(ToText(_card.expansion)) + "/" + _card.ID + look.pictureSuffix;
    return Assets::Manager().HasTexture(name) ? name : "portraits/default";
}

std::shared_ptr<engine::Image> Card::AddPicture(std::string_view textureName) {
    auto picture = Assets::CreateImage(textureName);
    picture->SetScale(LookOf(_scale).pictureScale);
    AddChild(picture);
    return picture;
}

void Card::AddTexts() {
    const double scale = LookOf(_scale).scale;
    const std::string name = _card.name.empty() ? "No Name" : _card.name;
    const std::string description = _card.description.empty() ? "No Description" : _card.description;

    _nameTextField = CreateText(IsSecret() ? "Unknown" : name, nameBox, engine::white, scale);
    Text::ApplyTextOutline(*_nameTextField, inkColor);
    AddChild(_nameTextField);
    AddChild(CreateText(IsSecret() ? "???" : description, descriptionBox, inkColor, scale));
}

void Card::AddTypeBadge() {
    const Look look = LookOf(_scale);
    const auto badge = AddPicture("types/" + Strings::ToLower(ToText(_card.type)) + look.pictureSuffix);
    // Centres the badge in full-size units, so the rounding comes out alike at each size. A badge
    // 40 wide at full size gives 69.6, rounded to 70. At half size its width of 20 is first
    // divided by 0.5, which gives 70 again, and the final x is 35.
    const double x = Maths::Round((fullWidth - badge->Width() / look.scale) / 2);
    badge->SetPosition(x * look.scale, badgeY * look.scale);
}

void Card::ShowAsNotOwned() {
    if (const std::optional<double> alpha = LookOf(_scale).notOwnedAlpha) {
        SetAlpha(*alpha);
    } else {
        AddPicture("faces/overlay")->SetAlpha(veilAlpha);
    }
}

void Card::CardTapped() const {
    // The screen is looked up at the tap, not at construction, so a card shown anywhere but in the
    // collection ignores taps.
    if (App::CurrentHostedScreenName() != ScreenName::CardCollection) {
        return;
    }
    HostedScreen& collection = *App::CurrentHostedScreen();
    if (collection.CurrentCardInViewPortID() == _card.ID) {
        PopUps::CardPopUp(_card.ID);
    } else {
        collection.ScrollToCardID(_card.ID);
    }
}

std::shared_ptr<Card> Cards::CreateCard(std::string_view cardID, CardScale scale) {
    return std::make_shared<Card>(GetCardObject(cardID), scale);
}

} // namespace wickerlore
