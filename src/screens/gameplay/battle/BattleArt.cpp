/*
 * Builds asset names for a battle from an enemy's ID or an attack type. Portrait and icon share
 * one rule: an enemy tied to a hero is looked up under that hero's own folder.
 */
#include "screens/gameplay/battle/BattleArt.h"

#include "core/App.h"
#include "model/tables/Data.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <fmt/core.h>

namespace wickerlore::BattleArt {
namespace {

std::string EnemyTexture(std::string_view folder, std::string_view enemyID) {
    const std::string& heroID = Data::GetEnemy(enemyID).forCharacterID;
    return fmt::format("{}{}/{}", heroID.empty() ? "" : "character-" + heroID + "/", folder, enemyID);
}

} // namespace

std::string EnemyPortrait(std::string_view enemyID) {
    return EnemyTexture("enemies", enemyID);
}

std::string EnemyIcon(std::string_view enemyID) {
    return EnemyTexture("icons/enemies", enemyID);
}

std::string AttackSound(AttackType attackType) {
    // The suffix counts from 1, so a gun has a single sound, while other attacks draw from 1 to 3.
    const std::size_t variants = attackType == AttackType::Gun ? 1 : 3;
    return fmt::format("{}-{}", Strings::Slug(ToText(attackType)),
                       Maths::RandomIndex(App::Random(), variants) + 1);
}

} // namespace wickerlore::BattleArt
