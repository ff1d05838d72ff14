/*
 * Settles what the player is owed at launch in a chain of steps, where each starts the next.
 * Without gifts, Run goes straight to AfterGifts. With gifts, it loads the portraits, shows the
 * narrator's pop-up and goes on only when the player accepts.
 */
#include "screens/gameplay/LaunchSequence.h"

#include "core/AppState.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/UFS.h"
#include "core/navigation/Navigator.h"
#include "online/SpecialOffers.h"
#include "player/Cards.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/main/Main.h"
#include "screens/main/Tutorials.h"
#include "ui/popups/PortraitPopUps.h"

#include <algorithm>

namespace wickerlore::LaunchSequence {
namespace {

/// From this opening on the player is asked for a rating, no longer to sign up.
constexpr double firstRatingsOpening = 6;

void MakeSpecialOffer() {
    // The first opening brings no offer, the second to fifth ask to sign up, and the sixth and
    // later ones ask for a rating.
    const double opening = UserData::User().appVars.totalTimesAppOpened;
    if (opening >= firstRatingsOpening) {
        PopUps::ShowSpecialOffer(SpecialOffer::RatingsRequest);
    } else if (opening > 1) {
        PopUps::ShowSpecialOffer(SpecialOffer::SignUp);
    }
}

void AfterGifts(Game& game) {
    // Saved first, so compensation and gifts are stored before the tutorial and the offer begin.
    UserData::SaveUserData();
    Main& main = game.ParentScreen();
    main.GetTutorials().PlayTutorial(ToText(main.HostNavigator().CurrentScreen()));
    MakeSpecialOffer();
}

void OfferGifts(Game& game, const std::vector<CardObject>& cards) {
    // The cards are copied into the callback, because the list in Run is gone by the time the
    // player accepts.
    const auto accept = game.Guard([&game, cards] {
        UserData::GiveGifts({.cards = cards});
        AfterGifts(game);
    });
    PopUps::NarratorPopUp(UFS::Out("gifts_to_receive"),
                          {.choices = {WayOut(SlimChoice("gifts_accept", accept))}});
}

} // namespace

void Run(Game& game) {
    if (App::State().saveDataWasCorrupt) {
        Debug::Trace("Save data found to be corrupt at launch.");
        UserData::GiveLostDataCompensation();
    }
    const std::vector<CardObject> cards = Cards::GetArrayCardsNotYetRewarded();
    if (cards.empty()) {
        AfterGifts(game);
        return;
    }
    // Sized in advance, since transform writes over existing elements and does not add any.
    std::vector<std::string> cardIDs(cards.size());
    std::ranges::transform(cards, cardIDs.begin(), &CardObject::ID);
    Assets::UpdateCardPortraitAssets(
        AssetMethod::Add, cardIDs,
        {.showLoadingOverlay = true, .onComplete = game.Guard([&game, cards] { OfferGifts(game, cards); })});
}

} // namespace wickerlore::LaunchSequence
