/*
 * Builds the starting state of a character and the keys under which its upgrade levels are kept.
 */
#include "model/save/CharacterVars.h"

#include "model/tables/GameData.h"

#include <fmt/core.h>

namespace wickerlore {

CharacterVars NewCharacterVars(std::string_view characterID, std::string characterName,
                               std::string description) {
    // Parts not named here keep the defaults of their declarations, such as a tap of 1 and a risk
    // of 100.
    return {
        .playerCharacter = {.ID = std::string(characterID),
                            .characterName = std::move(characterName),
                            .description = std::move(description),
                            .attackType = GameData::GetGameSettings(characterID).attackType,
                            .level = 1},
        .currentLocation = std::string(characterID),
    };
}

std::string ChoiceID(std::string_view characterID, Scene scene, std::size_t position) {
    // The scene's text is part of the key, so levels stored under an older text would no longer be
    // found.
    return fmt::format("{}-{}-{}", characterID, ToText(scene), position);
}

} // namespace wickerlore
