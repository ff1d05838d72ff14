/*
 * Turns the reward held in the app state into its effect once a video has ended. Both outcomes
 * first take the reward out of the state; a watched video then pays it by type, while an abandoned
 * one matters just to a waiting battle. Gems and scrolls go through the user's data with a
 * thank-you, main currency through the game's stats with a pop-up of its own.
 */
#include "screens/main/VideoRewards.h"

#include "core/AppState.h"
#include "online/RewardedVideoOffer.h"
#include "player/Grants.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/battle/Battle.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/PopUpsManager.h"
#include "utils/Maths.h"

namespace wickerlore::VideoRewards {
namespace {

using Type = RewardedVideoAdReward::Type;

constexpr double freeGems = 2;
constexpr const char* thanks = "thank_you_for_watching_the_video";

// Reads and clears in one step, so a second call finds nothing and a reward cannot be paid twice.
std::optional<RewardedVideoAdReward> TakePendingReward() {
    return std::exchange(App::State().rewardedVideoAdReward, std::nullopt);
}

void Grant(double amount, Currency currency, std::string_view textID) {
    UserData::GivePlayerGemsMagicScrollsAndSave(
        amount, currency,
        {.title = UFS::Out(thanks),
         .message = Maths::NumberText(amount) + " " + UFS::Out(textID),
         .includeWatchAdOffer = false});
}

void MainCurrencyReceivedPopUp() {
    PopUpsManager::PopUp({.additionalContent = PopUps::CreateAnnouncement(
                              {.heading = UFS::Out(thanks),
                               .mainLine = UFS::Out("you_have_received_your_reward") + "!",
                               .image = "popups/chest"}),
                          .waitPeriod = App::popUpsWaitPeriod,
                          .hasFrame = false,
                          .particleEffectType = PopUpParticles::FireworksRepeating});
}

} // namespace

void GiveRewardVideoAd(Game& game) {
    const auto reward = TakePendingReward();
    if (!reward) {
        return;
    }
    switch (reward->type) {
    // The amount plays no part here; the battle simply ends as skipped.
    case Type::SkipBattle:
        game.GetBattle().BattleEnd(BattleStatus::Skipped);
        break;
    case Type::Gems:
        Grant(reward->amount, Currency::Gems, "gifted_gems");
        break;
    case Type::MagicScrolls:
        Grant(reward->amount, Currency::MagicScrolls, "gifted_magic_scrolls");
        break;
    // Both types add the amount exactly as it was promised. No doubling happens here, so the offer
    // has to carry the full sum to add.
    case Type::MainCurrency:
    case Type::MainCurrencyDoubleUp:
        Stats::SetStat(game, Stat::MainCurrency, ModType::Increase, reward->amount);
        MainCurrencyReceivedPopUp();
        break;
    }
}

void GiveAntiRewardVideoAd(Game& game) {
    // The reward is taken whatever its type, so a promise of gems, scrolls or currency lapses here
    // without a message.
    if (const auto reward = TakePendingReward(); reward && reward->type == Type::SkipBattle) {
        game.GetBattle().BattleStart();
    }
}

ChoiceItems GemsShopChoices() {
    // The click makes an offer of 2 gems and grants nothing itself; the gems come from
    // `GiveRewardVideoAd`.
    return {ChoiceButtonObject{.textID = "free_gems", .icon = "icons/medium/two-gems", .onClickFunction = [] {
                                   OfferRewardedVideo({.type = Type::Gems, .amount = freeGems});
                               }}};
}

} // namespace wickerlore::VideoRewards
