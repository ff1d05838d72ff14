/*
 * Pays out for the chapter that the save record currently stands at, then opens the expansions
 * that have become due. A chapter's card goes first while it is still locked, and gems take its
 * place otherwise. The chapter is read from the record, not passed in, so it must be advanced
 * before the call.
 */
#include "screens/main/ChapterRewards.h"

#include "core/UFS.h"
#include "model/formulas/Progression.h"
#include "player/Cards.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/PortraitPopUps.h"
#include "utils/Arrays.h"

namespace wickerlore::ChapterRewards {
namespace {

constexpr double cardWaitPeriod = 3;

/// The first character and the first theme that chapters bring come with a word on how to use them.
constexpr const char* firstUnlockedCharacterID = "0G3syAhzn";
constexpr const char* firstUnlockedThemeID = "4d0qve5mq";

void RemarkOnNewCard(const CardObject& card) {
    const std::string textID =
        card.type == CardType::Character ? "unlocked_character_card" : "unlocked_theme_card";
    std::string remark = UFS::Out(textID, {card.name});
    if (card.ID == firstUnlockedCharacterID || card.ID == firstUnlockedThemeID) {
        remark += " " + UFS::Out(textID + "_extra");
    }
    PopUps::NarratorPopUp(remark, {.waitPeriod = App::popUpsWaitPeriod});
}

void UnlockDueExpansions() {
    for (const Expansion expansion : AllOf<Expansion>()) {
        // The list is checked first, so an expansion that is already open is neither asked for nor
        // announced again.
        if (!Arrays::in_array(expansion, UserData::User().appVars.expansionsUnlocked) &&
            Cards::IsExpansionUnlocked(expansion, /*unlockIfPossible=*/true)) {
            PopUps::ExpansionUnlockedPopUp(expansion);
        }
    }
}

} // namespace

void GiveChapterReward() {
    const double chapter = UserData::User().appVars.currentChapter;
    // A card that is already unlocked gives way to gems. Header::UpdateNextChapterReward makes the
    // same test for the reward it promises, so the two must change together.
    if (const auto card = Cards::GetCardRewardForChapter(chapter); card && !card->isUnlocked) {
        UserData::CardGrant grant{.waitPeriod = cardWaitPeriod};
        if (card->type != CardType::Item) {
            // The card is captured by value, since the remark may run after this function has
            // returned.
            grant.afterLastPopUpFunction = [card] { RemarkOnNewCard(*card); };
        }
        UserData::GivePlayerCardAndSave(card->ID, std::move(grant));
    } else {
        UserData::GivePlayerGemsMagicScrollsAndSave(Progression::GetGemsRewardForChapter(chapter),
                                                    Currency::Gems);
    }
    UnlockDueExpansions();
}

} // namespace wickerlore::ChapterRewards
