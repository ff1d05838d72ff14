#pragma once

#include "model/Character.h"
#include "model/Enums.h"
#include "model/OffsetNumber.h"
#include "model/save/ReachedTitles.h"
#include "model/save/UnknownKeys.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

/// Upgrade levels by choice id.
using UpgradeLevels = std::map<std::string, double, std::less<>>;

/// What is saved of a choice that an action offers: everything but its tap handler.
struct ActionOption {
    std::string textID;
    std::vector<std::string> textIDVars;
    std::string icon;
    UnknownKeys unknownKeys;
};

/// What has taken over the scene. While there is one, the game second stands still.
struct CurrentAction {
    ActionType type = ActionType::Battle;
    std::string name;
    /// The kind of particles that each tap throws; empty for none.
    std::string particleEffect;
    double reward = 0;
    std::string rewardType;
    std::string choiceID;
    std::vector<ActionOption> options;
    UnknownKeys unknownKeys;
};

/// The state of one played character. Assigning `{}` to a part resets it to that of a new character.
struct CharacterVars {
    struct Currencies {
        OffsetNumber mainCurrency;
        /// Those of the stored "Main Currency" object.
        UnknownKeys mainCurrencyUnknownKeys;
        UnknownKeys unknownKeys;
    };
    /// Tap and income are counted in units of the main currency's offset; risk is a percentage.
    struct Statistics {
        double tap = 1;
        double income = 0;
        double risk = 100;
        UnknownKeys unknownKeys;
    };
    struct Multipliers {
        double tap = 0;
        double income = 0;
        UnknownKeys unknownKeys;
    };

    Character playerCharacter;
    Currencies currencies;
    Statistics statistics;
    Multipliers multipliers;

    /// Always the character's own id.
    std::string currentLocation;
    /// None asks the next update of the choice list to go back to `previousScene`.
    std::optional<Scene> currentScene = Scene::TapUpgrades;
    /// None until the character is first shown. A record is never loaded with neither scene.
    std::optional<Scene> previousScene;

    UpgradeLevels choiceUpgrades;
    /// The milestone titles reached, and the index of the last one added.
    ReachedTitles XAiresReached;
    double previousXAireNumberIndex = 0;
    double multiBuy = 1;
    /// -1 until the countdown starts.
    double riskEventSecondsRemaining = -1;
    double riskEventSecondsTotal = 120;
    std::optional<CurrentAction> currentAction;
    /// Seconds of idle income not yet paid.
    double unclaimedIdleTime = 0;

    UnknownKeys unknownKeys;
};

/// The state of a playable character who has never been played.
[[nodiscard]] CharacterVars NewCharacterVars(std::string_view characterID, std::string characterName = {},
                                             std::string description = {});

/// The key of a choice in `CharacterVars::choiceUpgrades`: "NHd69eSI-Tap Upgrades-3".
[[nodiscard]] std::string ChoiceID(std::string_view characterID, Scene scene, std::size_t position);

} // namespace wickerlore
