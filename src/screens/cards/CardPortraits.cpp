/*
 * Chooses which card portraits to hold in memory, as the cards displayed around a given one. Each
 * call replaces the loaded set, so a caller names the card it is about to centre and waits for
 * `onComplete` before showing it.
 */
#include "screens/cards/CardPortraits.h"

#include "model/formulas/CardRules.h"
#include "player/Grants.h"

namespace wickerlore::CardPortraits {
namespace {

std::vector<std::string> IDsAround(std::string_view cardID) {
    std::vector<std::string> IDs;
    for (const CardData& card : CardRules::GetDisplayedCards(cardID)) {
        IDs.push_back(card.ID);
    }
    return IDs;
}

} // namespace

// Unlike `UpdateLoadedCards`, this does not filter by ownership.
void LoadFirstCards(std::function<void()> onComplete) {
    Assets::UpdateCardPortraitAssets(AssetMethod::Replace, IDsAround({}),
                                     {.showLoadingOverlay = true, .onComplete = std::move(onComplete)});
}

void UpdateLoadedCards(std::string_view centredCardID, Assets::PortraitOptions options) {
    std::vector<std::string> IDs = IDsAround(centredCardID);
    // A card given to the player just before must already be recorded as unlocked, or it is
    // dropped here.
    std::erase_if(IDs, [](const std::string& ID) { return !UserData::IsCardUnlocked(ID); });
    Assets::UpdateCardPortraitAssets(AssetMethod::Replace, IDs, std::move(options));
}

} // namespace wickerlore::CardPortraits
