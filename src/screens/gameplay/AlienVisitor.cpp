/*
 * Sends an alien across the scene and turns a tap on it into an offer. `AddAlienOffer` clears any
 * earlier alien, checks whether one is due and starts the flight. The flight ends in
 * `RemoveAlien`, either when the animation completes or when a tap reaches `MakeOffer`, which asks
 * for a rating or offers a rewarded video.
 */
#include "screens/gameplay/AlienVisitor.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/display/ScreenSizer.h"
#include "engine/display/Image.h"
#include "model/tables/Data.h"
#include "online/RewardedVideoOffer.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Scenes.h"
#include "screens/gameplay/battle/BattleArt.h"
#include "screens/gameplay/hud/Hud.h"
#include "screens/main/TopRightOffers.h"
#include "ui/graphics/Animations.h"
#include "ui/graphics/Particles.h"
#include "ui/popups/FeedbackPopUps.h"
#include "ui/popups/PortraitPopUps.h"
#include "utils/Maths.h"

namespace wickerlore {
namespace {

// For the whole way at any screen width, so the alien is faster on a wider screen.
constexpr double flightSeconds = 15;
constexpr double clearance = 5;
/// In widths of the alien, so that its exhaust leaves the screen too.
constexpr double overshoot = 1.4;
constexpr double offeredGems = 5;

} // namespace

void AlienVisitor::AddAlienOffer() {
    // Comes before every early return, so an old alien goes even when no new one is due.
    RemoveAlien();
    if (UserData::User().appVars.totalTimesAppOpened <= 1) {
        return;
    }
    const bool isDue = TopRightOffers::LastAlienAdOfferTimestampCheck();
    Debug::Trace("[GetDisplayAlienOfferTypes] Show Alien Offer = {}", isDue);
    if (isDue) {
        StartFlight();
        // Set at take-off, so an alien that nobody taps counts as an offer too.
        App::State().lastAlienAdOfferTimestamp = App::State().currentTimestampInSeconds;
    }
}

void AlienVisitor::StartFlight() {
    const auto alien = Add<engine::Sprite>();
    alien->AddChild(Assets::CreateImage(BattleArt::EnemyPortrait(Data::offerAlienID)));
    const double highest = _game.GetHud().Block().Bounds().Bottom() + clearance;
    const double lowest = _game.GetScenes().Y() - clearance - alien->Height();
    // The alien flies between the HUD and the scenes. On a low screen the gap can be smaller than
    // the alien: with `highest` 200 and `lowest` 190, the range becomes 200 to 200 and the alien
    // keeps clear of the HUD.
    alien->SetY(Maths::RandomNumberBetween(App::Random(), highest, std::max(lowest, highest)));

    const double screenWidth = App::Metrics().maxWidth;
    // Measured before the mirroring below. An alien 50 wide flies to 70 beyond the edge, which
    // leaves 20 between it and the screen.
    const double beyondEdge = overshoot * alien->Width();
    const bool fliesLeft = Maths::ChanceRoll(App::Random(), 50);
    alien->SetX(fliesLeft ? screenWidth : 0);
    // The art is used as drawn for a flight to the left and mirrored for one to the right.
    // Mirroring turns it about its origin, so at x = 0 it lies wholly to the left of the screen
    // and both directions start out of sight.
    alien->SetScaleX(fliesLeft ? 1 : -1);
    Animations::Animate(*alien, flightSeconds,
                        {.x = fliesLeft ? -beyondEdge : screenWidth + beyondEdge,
                         .onComplete = Guard([this] { RemoveAlien(); })});
    Particles::ApplyParticleEffect(*alien, ParticleType::AlienEngine);
    App::OnTap(*alien, this, [this] { MakeOffer(); });
}

void AlienVisitor::RemoveAlien() {
    Particles::RemoveAllParticles(ParticleType::AlienEngine);
    DisposeChildren();
}

void AlienVisitor::MakeOffer() {
    RemoveAlien();
    // The rating request joins the draw only when enough time has passed since the last one; with
    // one type, the index can only be 0 and a video is offered.
    const std::size_t offerTypes = TopRightOffers::LastRateUsRequestTimestampCheck() ? 2 : 1;
    const bool asksForReview = Maths::RandomIndex(App::Random(), offerTypes) == 1;
    if (asksForReview) {
        PopUps::AlienRatingsRequestPopUp(UFS::Out("alien_offer_part1") + " " + UFS::Out("alien_offer_part5"));
    } else {
        OfferVideo(/*isForGems=*/Maths::ChanceRoll(App::Random(), 50));
    }
}

void AlienVisitor::OfferVideo(bool isForGems) {
    const auto accept = Guard([this, isForGems] {
        using Type = RewardedVideoAdReward::Type;
        OfferRewardedVideo(
            {.type = isForGems ? Type::Gems : Type::MainCurrency,
             .amount = isForGems ? offeredGems : _game.Vars().currencies.mainCurrency.Value()});
    });
    const std::string promise = isForGems ? UFS::Out("alien_offer_part2", {offeredGems})
                                          : UFS::Out("alien_offer_part3", {_game.MainCurrencyName()});
    PopUps::AlienPopUp(Data::offerAlienID,
                       UFS::Out("alien_offer_part1") + " " + UFS::Out("alien_offer_part4") + " " + promise,
                       {.choices = {SlimIconChoice("yes_please", "icons/tiny/ad-reward", accept),
                                    WayOut(SlimChoice("no_thanks"))},
                        .waitPeriod = App::popUpsWaitPeriod});
}

} // namespace wickerlore
