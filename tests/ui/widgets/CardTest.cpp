/*
 * Checks what a card widget displays when it is owned or not, at different scales, and how it
 * answers taps. Cards are placed straight on the stage layer, and their appearance is compared as
 * a list of texture names and texts from bottom to top. A portrait appears only if its assets have
 * been loaded, so whether LoadPortrait runs before or after the card is created is part of what is
 * tested. What a tap does depends on the screen being hosted.
 */
#include "ui/widgets/Card.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "support/ui/UiTest.h"

#include <gmock/gmock.h>

namespace wickerlore {
namespace {

using testing::ElementsAre;

constexpr const char* cardID = Data::defaultCharacterID;

class CardTest : public UiTest {
protected:
    // Fixed name and description keep the expected lists independent of the card data; the rest
    // comes from the real card.
    static std::shared_ptr<Card> AddCard(bool isUnlocked, CardScale scale) {
        CardObject card = Cards::GetCardObject(cardID);
        card.name = "Name";
        card.description = "Words";
        card.isUnlocked = isUnlocked;
        return App::StageLayer().Add<Card>(card, scale);
    }

    /// Its textures and texts, from the bottom.
    static std::vector<std::string> PartsOf(const Card& card) {
        std::vector<std::string> parts;
        for (const auto& child : card.Children()) {
            if (const auto* const image = dynamic_cast<engine::Image*>(child.get())) {
                parts.push_back(image->GetTexture() ? image->GetTexture()->Name() : "");
            } else {
                // A child that is neither an image nor a text field makes the cast throw, so a new
                // kind of part cannot go unnoticed.
                parts.push_back(dynamic_cast<engine::TextField&>(*child).Text());
            }
        }
        return parts;
    }

    void LoadPortrait() {
        Assets::UpdateCardPortraitAssets(AssetMethod::Add, {cardID});
        Wait(frameSeconds);
    }
};

TEST_F(CardTest, ACardThatIsNotOwnedKeepsItsSecret) {
    // The portrait is available from the start, so the secret one appears because the card is not
    // owned and not for lack of the asset.
    LoadPortrait();
    const auto full = AddCard(false, CardScale::Full);
    EXPECT_THAT(PartsOf(*full), ElementsAre("faces/default", "portraits/secret", "Unknown", "???",
                                            "types/character", "faces/overlay"));
    EXPECT_EQ(full->Alpha(), 1);
    // At full scale the card stays opaque; at half scale the lack of ownership also shows as half
    // transparency.
    EXPECT_EQ(AddCard(false, CardScale::Half)->Alpha(), 0.5);
}

TEST_F(CardTest, AnOwnedCardTakesItsPortraitOnceThatIsLoaded) {
    const auto card = AddCard(true, CardScale::Half);
    EXPECT_THAT(PartsOf(*card),
                ElementsAre("faces/default", "portraits/default", "Name", "Words", "types/character"));
    LoadPortrait();
    // Until it is told to reload, a card created too early keeps the default portrait. Index 1 is
    // the portrait, right above the face.
    card->ReloadCardPortrait();
    EXPECT_EQ(PartsOf(*card)[1], Assets::CardPortraitName(cardID));
    EXPECT_NEAR(card->Width(), Card::fullWidth / 2, 0.5);

    // Quarter scale uses thumbnails for the face, portrait and type.
    EXPECT_THAT(PartsOf(*AddCard(true, CardScale::Quarter)),
                ElementsAre("faces/default-thumb", "base-set/NHd69eSI-thumb", "Name", "Words",
                            "types/character-thumb"));
}

TEST_F(CardTest, InTheCollectionOneTapCentresASmallCardAndTheNextOpensIt) {
    constexpr engine::Point onCard{40, 40};
    AddCard(true, CardScale::Half);
    const BareHostedScreen& other = Host(ScreenName::Milestones);
    Tap(onCard);
    // On another screen the same tap centres nothing.
    EXPECT_EQ(other.centredCardID, "");

    const BareHostedScreen& collection = Host(ScreenName::CardCollection);
    Tap(onCard);
    EXPECT_EQ(collection.centredCardID, cardID);
    EXPECT_FALSE(App::State().showingPopUp);
    // The card is already the centred one, so this tap opens it instead of centring it again.
    Tap(onCard);
    EXPECT_TRUE(App::State().showingPopUp);
}

} // namespace
} // namespace wickerlore
