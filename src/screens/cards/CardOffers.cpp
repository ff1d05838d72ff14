/*
 * Makes the buttons for unlocking, theme changes and sharing, and holds what happens when they are
 * pressed. Both early unlocks record the new possession first and then go through `ReloadOn`,
 * which loads portraits before it shows the collection again. A share ends in `RecordShare`,
 * directly or by way of `RewardShare`, and the timestamp written there decides whether the next
 * share button pays.
 */
#include "screens/cards/CardOffers.h"

#include "core/AppState.h"
#include "core/navigation/Navigator.h"
#include "core/timing/GameTime.h"
#include "model/Themes.h"
#include "model/formulas/CardRules.h"
#include "online/AnalyticsTracker.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "screens/MainInterface.h"
#include "screens/cards/CardPortraits.h"
#include "screens/main/Header.h"
#include "screens/main/Main.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/FeedbackPopUps.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

namespace wickerlore::CardOffers {
namespace {

/// Shows the collection afresh on `card`, once the portraits around it are loaded.
void ReloadOn(MainInterface& screen, const CardData& card, std::function<void()> beforeReload = {}) {
    // The callback keeps these settings instead of the `card` reference, as it may run after this
    // function has returned.
    const ScreenSettings settings{.selectedExpansion = card.expansion, .currentCardInViewPortID = card.ID};
    const auto reload = [settings, before = std::move(beforeReload)] {
        if (before) {
            before();
        }
        App::CurrentMain().HostNavigator().ReloadCurrentScreen(
            {.settings = settings, .transitionType = TransitionType::FadeInFromBlack});
    };
    // The reload hangs on `onComplete`, so the new screen is not built before its portraits have
    // been dealt with.
    CardPortraits::UpdateLoadedCards(card.ID,
                                     {.showLoadingOverlay = true, .onComplete = screen.Guard(reload)});
}

void UnlockExpansion(MainInterface& screen, Expansion expansion) {
    AnalyticsTracker::TrackEvent("Expansion", "Early Unlocked", ToText(expansion));
    // Must precede the reload, which builds the collection from the player's data.
    UserData::User().appVars.expansionsUnlocked.push_back(expansion);
    UserData::SaveUserData();
    PopUps::ExpansionUnlockedPopUp(expansion);
    ReloadOn(screen, CardRules::FirstCardOf(expansion));
}

void UnlockCard(MainInterface& screen, const CardData& card) {
    AnalyticsTracker::TrackEvent("Cards", "Early Unlocked", card.ID);
    // The gems are already gone, so the card must not wait for its portrait.
    UserData::GivePlayerCardAndSave(card.ID, {.showCardReceivedPopUp = false});
    // The next reward shown in the header may have been this very card.
    screen.ParentScreen().GetHeader().UpdateNextChapterReward();
    // Comes after the card is given, because `CardPortraits::UpdateLoadedCards` drops the IDs of
    // locked cards and would leave this portrait out. The pop-up held back above is shown here
    // instead, just before the reload.
    ReloadOn(screen, card, [ID = card.ID] { PopUps::CardReceivedPopUp(ID, App::popUpsWaitPeriod); });
}

// `kind` completes both the text ID and the icon path: "expansion" gives
// "card_collection_unlock_early_expansion" and "icons/medium/unlock-early-expansion". A new kind
// needs both.
ChoiceButtonObject EarlyUnlockChoice(const std::string& kind, double price, ChoiceAction unlock) {
    return {.textID = "card_collection_unlock_early_" + kind,
            .icon = "icons/medium/unlock-early-" + kind,
            .price = price,
            .priceType = Currency::Gems,
            .onClickFunction = std::move(unlock)};
}

void RecordShare() {
    AppVars& appVars = UserData::User().appVars;
    ++appVars.timesSharedContent;
    // Unpaid shares move the timestamp too. If the wait were 100 seconds, an unpaid share 90
    // seconds after a paid one would put off the next paid share to second 190.
    appVars.lastSharedContentTimestamp = App::State().currentTimestampInSeconds;
    UserData::SaveUserData();
}

void RewardShare() {
    UserData::GivePlayerGemsMagicScrollsWithoutSaving(
        CardRules::shareReward, Currency::Gems,
        {.title = UFS::Out("thank_you_for_sharing"),
         .message = Maths::NumberText(CardRules::shareReward) + " " + UFS::Out("gifted_gems"),
         .includeWatchAdOffer = false});
    // Saves the gems given above along with the timestamp. It has to run before the list is
    // updated, or the share button would still be judged by the old timestamp.
    RecordShare();
    if (HostedScreen* screen = App::CurrentHostedScreen()) {
        screen->UpdateListChoices();
    }
}

} // namespace

ChoiceButtonObject EarlyUnlock(MainInterface& screen, Expansion expansion) {
    return EarlyUnlockChoice("expansion", CardRules::earlyExpansionPrice,
                             screen.Guard([&screen, expansion] { UnlockExpansion(screen, expansion); }));
}

std::optional<ChoiceButtonObject> EarlyUnlock(MainInterface& screen, const CardData& card) {
    const std::optional<double> price = CardRules::GetEarlyUnlockPrice(card.type);
    if (!price) {
        return std::nullopt;
    }
    // The type's text in lower case serves as the `kind`, so every type with a price needs a
    // matching text and icon. The card is captured by value, the screen by reference.
    return EarlyUnlockChoice(Strings::ToLower(ToText(card.type)), *price,
                             screen.Guard([&screen, card] { UnlockCard(screen, card); }));
}

ChoiceButtonObject ThemeChange(const ThemeRecord& theme) {
    return {.ID = theme.name,
            .textID = "theme_change",
            .textIDVars = {theme.name},
            .icon = "icons/medium/refresh",
            .onClickFunction = [name = theme.name] { App::CurrentMain().ThemeChanged(name); }};
}

ChoiceButtonObject Share(const CardData& card) {
    // Decided when the button is made, not when it is pressed, so that the label and the callback
    // agree on whether gems are paid.
    const bool pays = App::HasTimestampExpired(UserData::User().appVars.lastSharedContentTimestamp,
                                               CardRules::secondsBetweenRewardedShares);
    return {.textID = pays ? "social_network_share_this_card_get_gems" : "social_network_share_this_card",
            .icon = pays ? "icons/medium/two-gems" : "icons/medium/share",
            .onClickFunction = [ID = card.ID, pays] {
                PopUps::SelectShareThisMethodPopUp(ID, pays ? RewardShare : RecordShare);
            }};
}

} // namespace wickerlore::CardOffers
