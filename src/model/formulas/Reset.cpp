/*
 * Prices a reset from the characters the player owns, without changing anything. One pass over the
 * playable ids counts the owned ones and sums their levels, and every term follows from those two
 * numbers.
 */
#include "model/formulas/Reset.h"

#include "model/save/UserStructure.h"
#include "model/tables/Data.h"
#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore::Reset {
namespace {

constexpr double levelsRequiredPerCharacter = 10;
constexpr double ultraResetFactor = 1.5;

} // namespace

ResetTerms GetResetTerms(const AppVars& appVars) {
    double owned = 0;
    double combinedLevel = 0;
    for (const std::string& characterID : Data::PlayableCharacterIDs()) {
        if (appVars.OwnsCard(characterID)) {
            const auto vars = appVars.FindCharacterVars(characterID);
            ++owned;
            combinedLevel += vars && vars->playerCharacter.level != 0 ? vars->playerCharacter.level : 1;
        }
    }
    // Each character's first level pays nothing: three owned at levels 12, 5 and 1 sum to 18 and
    // give 15.
    const double levelsGained = std::max(combinedLevel - owned, 0.0);
    return {.combinedLevel = combinedLevel,
            .requirement = levelsRequiredPerCharacter * owned,
            .magicScrolls = levelsGained,
            .ultraMagicScrolls = Maths::Round(levelsGained * ultraResetFactor)};
}

} // namespace wickerlore::Reset
