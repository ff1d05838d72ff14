/*
 * Plays through the card collection: a carousel that turns by arrow, tap, drag and throw, with
 * tabs for two expansions, early unlocks for gems, and paid sharing. Collector builds a save at a
 * given chapter, which decides the cards owned, and with given gems. After each movement
 * ExpectAtRestOn waits for the carousel to settle and then checks the centred card and its
 * surroundings. Cards are named by their place in Data::Cards(), where 0 to 39 are the base set
 * and 40 to 59 the second expansion.
 */
#include "core/App.h"
#include "core/Assets.h"
#include "core/Translations.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Screens.h"
#include "support/platform/Doubles.h"
#include "support/play/Player.h"
#include "support/play/Said.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The distance between neighbouring cards. Tapping 20 short of it, at 89.6 from the middle, lands
// on the next card, and the mirrored point lands on the one before.
constexpr double pageWidth = 109.6;
constexpr double carouselY = 267;
constexpr const char* arrowLeft = "icons/large/arrow-left";
constexpr const char* arrowRight = "icons/large/arrow-right";
constexpr const char* baseSetTab = "icons/expansions/base-set";
constexpr const char* expansionTab = "icons/expansions/zadizivoz-uzerizarava";

UserStructure Collector(double chapter, double gems = 0) {
    UserStructure save = ReturningPlayer(chapter);
    save.appVars.gems = gems;
    return save;
}

engine::Point Middle(double xOffset = 0) {
    return {App::Metrics().maxWidth / 2 + xOffset, carouselY};
}

/// The centred card's place among all cards.
std::size_t Centred() {
    // Subtracting the addresses gives the index, which works because GetCard refers to an element
    // of the same contiguous storage as Cards().
    return static_cast<std::size_t>(&Data::GetCard(App::CurrentHostedScreen()->CurrentCardInViewPortID()) -
                                    Data::Cards().data());
}

void TurnPages(Player& player, int count) {
    for (int turn = 0; turn < count; ++turn) {
        player.TapOn(arrowRight);
        // Gives each turn time to run before the next tap on the arrow.
        player.Wait(0.7);
    }
}

/// An owned card rests magnified in the middle, with its portrait and its rows, and the game answers again.
void ExpectAtRestOn(Player& player, std::size_t index) {
    player.Wait(1.5);
    // A failed ASSERT leaves this helper but not the test that called it, so the calling test goes
    // on.
    ASSERT_EQ(Centred(), index);
    const CardData& card = Data::Cards()[index];
    const auto portrait = player.Find(Assets::CardPortraitName(card.ID));
    ASSERT_TRUE(portrait) << player.Describe();
    EXPECT_NEAR(portrait->bounds.Center().x, Middle().x, 1);
    // The product is 85.25, so widths from 84.25 to 86.25 pass. Without the last factor it would
    // be 77.5 and fail.
    EXPECT_NEAR(portrait->bounds.width, 155 * 0.5 * 1.1, 1);
    // Cards with an unlock chapter below 1 are shown as unlocked at Chapter 1.
    EXPECT_TRUE(player.Sees("Card unlocked at Chapter " +
                            std::to_string(std::max(1, static_cast<int>(card.unlockChapter)))));
    EXPECT_FALSE(player.Look().inputLocked);
    // However far the carousel has turned, at most nine portraits may stay loaded. A portrait that
    // is not released on the way shows up here after a few pages.
    EXPECT_LE(std::ranges::count_if(
                  Data::Cards(), [](const CardData& each) { return Assets::IsCardPortraitLoaded(each.ID); }),
              9);
}

TEST(CardCollection, PagesByArrowTapDragAndThrow) {
    Player player(Collector(300));
    player.Open(ScreenName::CardCollection);
    ExpectAtRestOn(player, 0);
    EXPECT_FALSE(player.Sees(arrowLeft));
    player.Snap("cards-first");

    player.TapOn(arrowRight);
    ExpectAtRestOn(player, 1);
    player.Snap("cards-theme");
    player.Tap(Middle(pageWidth - 20));
    ExpectAtRestOn(player, 2);
    // Pulling 200 to the left is about 1.8 pages, which settles on two: from card 2 to card 4. The
    // four seconds keep it a drag and not a throw.
    player.Drag(Middle(100), Middle(-100), 4);
    ExpectAtRestOn(player, 4);
    // 15 is far less than half a page, so the carousel springs back to the same card.
    player.Drag(Middle(), Middle(-15), 2);
    ExpectAtRestOn(player, 4);
    // A drag too short to turn the page leaves the arrows and the neighbours answering.
    player.TapOn(arrowRight);
    ExpectAtRestOn(player, 5);
    player.Drag(Middle(), Middle(10), 1);
    ExpectAtRestOn(player, 5);
    player.Tap(Middle(20 - pageWidth));
    ExpectAtRestOn(player, 4);
    // 40 is also less than half a page, but covered in a tenth of a second it throws the carousel
    // onwards. How far it rolls is not fixed here, so the test reads where it stopped and counts
    // from there.
    player.Drag(Middle(), Middle(-40), 0.1);
    player.Wait(2);
    const std::size_t thrownTo = Centred();
    EXPECT_GT(thrownTo, 4U);
    ExpectAtRestOn(player, thrownTo);
    player.TapOn(arrowLeft);
    ExpectAtRestOn(player, thrownTo - 1);

    player.Tap(Middle());
    player.Wait(0.5);
    player.Snap("card-pop-up");
    EXPECT_THAT(player.DismissAll(), Said(App::CardText(Data::Cards()[thrownTo - 1].ID).name));
}

TEST(CardCollection, EveryCardOfBothExpansionsCanBeReached) {
    Player player(Collector(300));
    player.Open(ScreenName::CardCollection);
    for (std::size_t index = 0; index < Data::Cards().size(); ++index) {
        ExpectAtRestOn(player, index);
        // The last card of each expansion has no right arrow. From 39 the expansion tab leads on
        // to 40. At 59 the same tab is already open, so that tap must leave the carousel where it
        // is.
        const bool isLastPage = index == 39 || index == 59;
        ASSERT_EQ(player.Sees(arrowRight), !isLastPage);
        player.TapOn(isLastPage ? expansionTab : arrowRight);
    }
    // The tab of the expansion that already shows changed nothing.
    ExpectAtRestOn(player, 59);
    player.Snap("cards-last");
    player.TapOn(baseSetTab);
    ExpectAtRestOn(player, 0);
}

TEST(CardCollection, ThemesAndCharactersUnlockEarlyAndItemsDoNot) {
    Player player(Collector(1, 125));
    player.Open(ScreenName::CardCollection);
    // Four turns from card 0 reach card 4, an item, which offers neither an early unlock nor
    // sharing while it is locked.
    TurnPages(player, 4);
    EXPECT_TRUE(player.Sees("Reach Chapter 5 to unlock this card"));
    EXPECT_FALSE(player.Sees("Early Unlock") || player.Sees("Share"));

    TurnPages(player, 1);
    player.Snap("cards-locked");
    player.Buy("Early Unlock: Theme");
    // The card is in the stored record before its pop-up is dismissed, so closing the game at this
    // point would not lose it.
    EXPECT_TRUE(player.Stored().appVars.OwnsCard(Data::Cards()[5].ID));
    player.Wait(2);
    player.Snap("card-received");
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("card_received")));
    ExpectAtRestOn(player, 5);
    player.ScrollTo(UFS::Out("theme_change"));
    player.TapOn(UFS::Out("theme_change"));
    // Changing the theme must not send the collection back to its first card.
    ExpectAtRestOn(player, 5);
    EXPECT_EQ(player.Stored().appVars.currentTheme, "Pelmora");
    player.ScrollTo("Pelmora is your current theme");

    TurnPages(player, 1);
    player.Buy("Early Unlock: Character");
    player.Wait(0.2);
    player.DismissAll();
    ExpectAtRestOn(player, 6);
    // The theme and the character together cost 120 of the 125 gems. The 5 left are too few for
    // the theme on card 8, which is refused below.
    EXPECT_EQ(player.Vars().gems, 5);

    TurnPages(player, 2);
    player.ScrollTo("Early Unlock: Theme");
    player.TapOn("Early Unlock: Theme");
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("not_enough_gems")));
    EXPECT_FALSE(player.Vars().OwnsCard(Data::Cards()[8].ID));

    const std::string& bought = Data::Cards()[6].ID;
    player.Open(ScreenName::Game);
    // Tapping the current hero's icon opens the selection, where the character just bought can now
    // be chosen.
    player.TapOn(std::string("icons/medium/") + Data::defaultCharacterID);
    player.TapOn("icons/medium/" + bought);
    player.WaitFor("scenes/" + bought + "/1");
}

TEST(CardCollection, TheExpansionUnlocksEarlyAndOpensOnItsFirstCard) {
    UserStructure save = Collector(1, 1000);
    // Owning a card of the expansion does not open the expansion itself. The card also has to be
    // owned for ExpectAtRestOn(player, 40), which looks for the text of an unlocked card.
    save.appVars.cards.push_back(Data::Cards()[40].ID);
    Player player(save);
    player.Open(ScreenName::CardCollection);
    player.TapOn(expansionTab);
    player.Wait(1);
    EXPECT_TRUE(player.Sees("expansions/zadizivoz-uzerizarava"));
    EXPECT_TRUE(player.Sees("Reach Chapter 180 to unlock this expansion"));
    EXPECT_FALSE(player.Sees(arrowRight));
    player.Snap("cards-locked-expansion");
    player.TapOn(baseSetTab);
    ExpectAtRestOn(player, 0);

    player.TapOn(expansionTab);
    player.Buy("Early Unlock: Expansion");
    player.Wait(2);
    player.Snap("expansion-unlocked");
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("expansion_unlocked")));
    ExpectAtRestOn(player, 40);
    EXPECT_EQ(player.Vars().gems, 0);
    EXPECT_THAT(player.Stored().appVars.expansionsUnlocked, Contains(Expansion::ZadizivozUzerizarava));
}

TEST(CardCollection, SharingPaysOnceInFourteenDaysCountedFromAnyShare) {
    constexpr double day = 86400;
    Player player(Collector(1));
    // Looks for the row that promises gems or the one that does not, so a wrong offer shows up
    // before anything is tapped. Afterwards the plain row must be there, whichever it was before.
    const auto share = [&](bool pays, const std::string& method) {
        player.Open(ScreenName::CardCollection);
        const std::string row =
            UFS::Out(pays ? "social_network_share_this_card_get_gems" : "social_network_share_this_card");
        player.ScrollTo(row);
        player.TapOn(row);
        player.Wait(0.5);
        player.Snap("share");
        player.Choose(method);
        player.Wait(1);
        player.DismissAll();
        EXPECT_TRUE(player.Sees(UFS::Out("social_network_share_this_card")));
    };
    share(true, "Twitter");
    EXPECT_THAT(player.Device().Browser().TakeOpened(), Contains(HasSubstr("trheqsx0")));
    // Both visits come 13 days after the share before them. The second is 26 days after the paid
    // one and still pays nothing, because the unpaid share in between started the count again.
    for (int visit = 0; visit < 2; ++visit) {
        player.ComeBackAfter(13 * day);
        player.DismissAll();
        share(false, UFS::Out("cancel"));
    }
    EXPECT_EQ(player.Vars().gems, 2);
    player.ComeBackAfter(14 * day);
    player.DismissAll();
    // Fourteen full days after the last share the offer returns. Cancelling counts as a share too,
    // so four shares are recorded, and the two that paid brought 2 gems each.
    share(true, UFS::Out("cancel"));
    EXPECT_EQ(player.Stored().appVars.gems, 4);
    EXPECT_EQ(player.Stored().appVars.timesSharedContent, 4);
}

} // namespace
} // namespace wickerlore::play
