/*
 * Lookups on the saved record that give false or null when there is nothing to find.
 */
#include "model/save/UserStructure.h"

#include "utils/Arrays.h"

namespace wickerlore {

bool AccountVars::HasFailedSyncData() const {
    const auto found = unknownKeys.find("failedSyncData");
    // Looks at the raw JSON text: a missing key, null or [] all mean that nothing is waiting.
    return found != unknownKeys.end() && found->second.starts_with('[') && found->second != "[]";
}

std::shared_ptr<CharacterVars> AppVars::FindCharacterVars(std::string_view characterID) const {
    const auto found = characterVars.find(characterID);
    return found != characterVars.end() ? found->second : nullptr;
}

bool AppVars::OwnsCard(std::string_view cardID) const {
    return Arrays::in_array(cardID, cards);
}

double* AppVars::Balance(Currency currency) {
    switch (currency) {
    case Currency::Gems:
        // Points into this record, so a write through it changes the saved count.
        return &gems;
    case Currency::MagicScrolls:
        return &magicScrolls;
    case Currency::MainCurrency:
        break;
    }
    return nullptr;
}

} // namespace wickerlore
