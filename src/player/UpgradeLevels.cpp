/*
 * Reads and changes upgrade levels in whichever part of the live record belongs to the screen now
 * showing. Both public functions go through CurrentLevels, so the same ID names a different level
 * on another screen.
 */
#include "player/UpgradeLevels.h"

#include "core/navigation/Screens.h"
#include "player/UserData.h"

namespace wickerlore::UserData {
namespace {

/// Null while no hosted screen shows, and on the gameplay screen before its first character has loaded.
UpgradeLevels* CurrentLevels() {
    const ScreenName screen = App::CurrentHostedScreenName();
    if (screen == ScreenName::None) {
        return nullptr;
    }
    if (screen == ScreenName::Game) {
        CharacterVars* vars = App::CurrentCharacterVars();
        return vars != nullptr ? &vars->choiceUpgrades : nullptr;
    }
    return &User().appVars.choiceUpgrades[std::string(ToText(screen))];
}

} // namespace

double GetChoiceUpgradeLevel(const std::string& ID) {
    UpgradeLevels* levels = CurrentLevels();
    return levels != nullptr ? (*levels)[ID] : 0;
}

void SetChoiceUpgradeLevel(const std::string& ID, ModType method, double amount) {
    UpgradeLevels* levels = CurrentLevels();
    if (levels == nullptr) {
        return;
    }
    // A level not stored yet starts at 0, so an Increase by 2 leaves it at 2.
    double& level = (*levels)[ID];
    switch (method) {
    case ModType::Set:
        level = amount;
        break;
    case ModType::Increase:
        level += amount;
        break;
    case ModType::Decrease:
        level -= amount;
        break;
    // Levels are only set or shifted, so these two leave the value as it was.
    case ModType::Multiply:
    case ModType::Divide:
        break;
    }
}

} // namespace wickerlore::UserData
