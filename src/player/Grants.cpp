/*
 * Adds cards, gems and magic scrolls to the live save record and shows the pop-ups that tell the
 * player. The functions that do not save change only the record in memory, so a caller can group
 * several grants under one save; the saving ones wrap them and write the record afterwards.
 * GiveGifts builds on the first kind and leaves the save to its caller.
 */
#include "player/Grants.h"

#include "core/AppState.h"
#include "core/UFS.h"
#include "core/navigation/Screens.h"
#include "online/AnalyticsTracker.h"
#include "player/UserData.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/PortraitPopUps.h"
#include "utils/Maths.h"

namespace wickerlore::UserData {
namespace {

constexpr double welcomeGems = 10;
constexpr double lostDataGems = 2000;

} // namespace

bool IsCardUnlocked(std::string_view cardID) {
    return User().appVars.OwnsCard(cardID);
}

bool GivePlayerCardWithoutSaving(const std::string& cardID, CardGrant grant) {
    if (IsCardUnlocked(cardID) || Data::FindCard(cardID) == nullptr) {
        return false;
    }
    User().appVars.cards.push_back(cardID);
    AnalyticsTracker::TrackEvent("Cards", "Card Received", cardID);
    if (grant.showCardReceivedPopUp) {
        PopUps::CardReceivedPopUp(cardID, grant.waitPeriod, std::move(grant.afterLastPopUpFunction));
    }
    return true;
}

bool GivePlayerCardAndSave(const std::string& cardID, CardGrant grant) {
    const bool given = GivePlayerCardWithoutSaving(cardID, std::move(grant));
    // A refused card changed nothing, so it costs no write and no upload.
    if (given) {
        SaveUserData();
    }
    return given;
}

void GivePlayerGemsMagicScrollsWithoutSaving(double amount, Currency type, const GemsGrant& grant) {
    if (double* balance = User().appVars.Balance(type)) {
        *balance = Maths::ToFinite(*balance + Maths::ToFinite(amount));
    }
    PopUps::GemsMagicScrollsPopUp(
        amount, type,
        {.title = grant.title, .message = grant.message, .includeWatchAdOffer = grant.includeWatchAdOffer});
    // Comes after the balance has changed, so that the count on the screen is drawn from the new
    // one.
    if (HostedScreen* screen = App::CurrentHostedScreen()) {
        screen->UpdateCountTextField();
    }
}

void GivePlayerGemsMagicScrollsAndSave(double amount, Currency type, const GemsGrant& grant) {
    GivePlayerGemsMagicScrollsWithoutSaving(amount, type, grant);
    SaveUserData();
}

void GiveGifts(const Gifts& gifts) {
    // Owning the narrator's card marks the welcome gems as paid. The check has to stay ahead of
    // the loop, which may hand over that very card.
    if (!IsCardUnlocked(Data::narratorCardID)) {
        if (gifts.showPopUps) {
            GivePlayerGemsMagicScrollsWithoutSaving(welcomeGems, Currency::Gems,
                                                    {.includeWatchAdOffer = false});
        } else {
            User().appVars.gems += welcomeGems;
        }
    }
    // A card listed twice is given once, because the second call finds it owned.
    for (const CardObject& card : gifts.cards ? *gifts.cards : Cards::GetArrayCardsNotYetRewarded()) {
        GivePlayerCardWithoutSaving(card.ID, {.showCardReceivedPopUp = gifts.showPopUps});
    }
}

void GiveLostDataCompensation() {
    PopUps::ErrorPopUp(UFS::Out("save_data_corrupt_message"));
    GivePlayerGemsMagicScrollsAndSave(lostDataGems, Currency::Gems);
    // Lowers the flag that loading an unreadable record raised, now that the gems are in the saved
    // record.
    App::State().saveDataWasCorrupt = false;
}

} // namespace wickerlore::UserData
