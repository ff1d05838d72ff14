/*
 * Lets the player browse the cards of one expansion at a time, with a list of information and
 * offers for the centred card below. An unlocked expansion shows a carousel and a locked one a
 * single image, and a null carousel is how the other methods tell the two apart. Switching
 * expansions or settling the carousel leads to RefreshAroundCurrentCard, which waits for the
 * portraits before it rebuilds the list. Input is locked while the cards move or load, so each
 * path that locks it has to reach a point that turns it on again.
 */
#include "screens/CardCollection.h"

#include "core/App.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "player/Grants.h"
#include "screens/cards/CardCarousel.h"
#include "screens/cards/CardInfoRows.h"
#include "screens/cards/CardOffers.h"
#include "screens/cards/CardPortraits.h"
#include "screens/main/Main.h"
#include "ui/choices/ChoiceList.h"
#include "ui/graphics/Particles.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/widgets/ViewPort.h"
#include "ui/widgets/buttons/ExpansionsToggleButton.h"
#include "utils/Strings.h"

#include <algorithm>

namespace wickerlore {
namespace {

constexpr double viewPortYOffset = 50;

} // namespace

void CardCollection::Load(const std::optional<ScreenSettings>& settings) {
    if (!settings) {
        Debug::Trace("Settings missing!");
        return;
    }
    // Has to be set before the buttons and the carousel are made, as both read it.
    _selectedExpansion = settings->selectedExpansion;
    InterfaceSetup(ListUse::Shown);
    SceneView().SetSceneImage("scenes/other/night-sky");
    AddExpansionButtons();
    // The list starts below the carousel's full height, which the image of a locked expansion is
    // centred in too, so a switch does not move the list.
    PlaceChoiceList(viewPortYOffset + CardCarousel::carouselHeight);
    ShowExpansion(settings->currentCardInViewPortID);
    UpdateListChoices();
    PlayTutorial();
}

std::string CardCollection::CurrentCardInViewPortID() const {
    return _carousel ? _carousel->CurrentCardID() : "";
}

void CardCollection::ScrollToCardID(const std::string& cardID) {
    if (_carousel) {
        _carousel->ScrollToCardID(cardID);
    }
}

void CardCollection::AddExpansionButtons() {
    const auto row = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Horizontal, .gap = 4, .horizontalAlign = HorizontalAlign::Center});
    row->SetWidth(App::Metrics().maxWidth);
    for (const Expansion expansion : AllOf<Expansion>()) {
        const auto button = row->Add<ExpansionsToggleButton>(ExpansionsToggleButton::Settings{
            .icon = "icons/expansions/" + Strings::Slug(ToText(expansion)),
            .onClickFunction = Guard([this, expansion] { SwitchExpansion(expansion); })});
        button->SetSelected(expansion == _selectedExpansion);
    }
    AddChild(row);
}

void CardCollection::SwitchExpansion(Expansion expansion) {
    // The exchange stores the new expansion and returns the old one, so a touch on the expansion
    // already showing ends here.
    if (std::exchange(_selectedExpansion, expansion) == expansion) {
        return;
    }
    ShowExpansion({});
    // A locked expansion has no portraits to wait for. Returning here also keeps the input from
    // being locked with nothing to unlock it.
    if (!_carousel) {
        UpdateListChoices();
        return;
    }
    // Hidden until the portraits are in; the callback in RefreshAroundCurrentCard shows it and
    // gives the input back.
    _carousel->SetVisible(false);
    App::UserInteraction(Input::LockedWithOverlay);
    RefreshAroundCurrentCard();
}

void CardCollection::ShowExpansion(std::string_view centredCardID) {
    // Whichever of the two was showing goes first. An old carousel left behind would make a locked
    // expansion look unlocked to the other methods.
    App::RemoveAndDispose(_carousel);
    App::RemoveAndDispose(_expansionLockedImage);
    if (Cards::IsExpansionUnlocked(_selectedExpansion, /*unlockIfPossible=*/true)) {
        _carousel = Add<CardCarousel>(_selectedExpansion, centredCardID);
        _carousel->SetY(viewPortYOffset);
        // A drag locks the input, and the settled signal below releases it once the cards have
        // come to rest.
        _carousel->dragBegan.Connect([] { App::UserInteraction(Input::Locked); });
        _carousel->settled.Connect(this, [this] {
            App::UserInteraction(Input::On);
            RememberPlace();
            RefreshAroundCurrentCard();
        });
    } else {
        _expansionLockedImage =
            Assets::CreateImage("expansions/" + Strings::Slug(ToText(_selectedExpansion)));
        _expansionLockedImage->CenterPivot();
        _expansionLockedImage->SetPosition(App::Metrics().maxWidth / 2,
                                           viewPortYOffset + CardCarousel::carouselHeight / 2);
        AddChild(_expansionLockedImage);
    }
    // Comes last, because the current card is read from the new carousel; for a locked expansion
    // the card ID is empty.
    RememberPlace();
}

void CardCollection::RememberPlace() {
    // Overwrites the navigator's settings for this screen with the two values that Load reads, so
    // that a Load with them opens at the same card.
    ParentScreen().HostNavigator().CurrentScreenSettings() = ScreenSettings{
        .selectedExpansion = _selectedExpansion, .currentCardInViewPortID = CurrentCardInViewPortID()};
}

// Needs a carousel. SwitchExpansion returns earlier without one, and the settled signal comes from
// the carousel itself.
void CardCollection::RefreshAroundCurrentCard() {
    // Tied to the carousel, which a switch of expansions may replace before the portraits arrive.
    const auto showCards = _carousel->Guard([this] {
        _carousel->UpdateCardsInViewPort();
        _carousel->SetVisible(true);
        App::UserInteraction(Input::On);
        // An offer that was opened while the cards moved is about a card that is no longer the centred one.
        PopUpsManager::RemovePopUp();
        UpdateListChoices();
        Debug::Trace("current card id: {}", CurrentCardInViewPortID());
    });
    CardPortraits::UpdateLoadedCards(CurrentCardInViewPortID(), {.onComplete = showCards});
}

void CardCollection::UpdateListChoices() {
    Debug::Trace("updating list choices");
    // The list is rebuilt from nothing each time, so rows and sparkles of the previous card must
    // go first.
    Choices().RemoveChoiceListChoices();
    Particles::RemoveAllParticles(ParticleType::AchievementChestSparkles);
    if (!_carousel) {
        CardInfoRows::AddAchievementSprite(Choices(), _selectedExpansion);
        Choices().AddListChoices({CardOffers::EarlyUnlock(*this, _selectedExpansion)});
        return;
    }
    const CardData& card = Data::GetCard(_carousel->CurrentCardID());
    CardInfoRows::AddAchievementSprite(Choices(), card);
    if (UserData::IsCardUnlocked(card.ID)) {
        // A card that is not owned gets an early unlock offer if there is one; otherwise the
        // achievement row stands alone.
        AddOwnedCardChoices(card);
    } else if (const auto earlyUnlock = CardOffers::EarlyUnlock(*this, card)) {
        Choices().AddListChoices({*earlyUnlock});
    }
}

void CardCollection::AddOwnedCardChoices(const CardData& card) {
    const auto themes = App::ThemeSettings();
    // Finds the first theme that requires this card. If it is already in use, a notice takes the
    // place of the offer to change to it; a card that no theme requires adds neither.
    if (const auto theme = std::ranges::find(themes, card.ID, &ThemeRecord::requiredCardID);
        theme != themes.end()) {
        if (theme->name == App::CurrentTheme().name) {
            CardInfoRows::AddNoticeSprite(Choices(), UFS::Out("notice_current_theme", {theme->name}),
                                          "icons/large/tick");
        } else {
            Choices().AddListChoices({CardOffers::ThemeChange(*theme)});
        }
    }
    Choices().AddListChoices({CardOffers::Share(card)});
}

} // namespace wickerlore
