#pragma once

#include "model/Enums.h"
#include "utils/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

/// How a price or a reward grows along a scene's list.
struct AmountFormula {
    /// The amount at position 1.
    double base = 0;
    /// The factor from one position to the next.
    double positionMultiplier = 1;
    /// Whether later characters pay and gain more, by their character number.
    bool useCharacterNumber = false;
    double multiplier = 1;
    int decimals = 0;
};

enum class ChoiceTemplate {
    UpgradeTap,
    UpgradeIncome,
    UpgradeTapMultiplier,
    UpgradeIncomeMultiplier,
    ReduceRisk,
    MultiBuy,
    Battle,
};

/// What the gameplay screen does once a choice is bought.
enum class PurchaseHandler { None, SwitchMultiBuy, SetupBattleFromChoice };

/// The template of a choice. The gameplay screen supplies its name, description and icon.
struct ChoiceStructure {
    struct Price {
        Currency type = Currency::MainCurrency;
        AmountFormula amount;
    };
    struct Reward {
        Stat type = Stat::Tap;
        ModType modType = ModType::Increase;
        AmountFormula amount;
    };
    struct Upgrade {
        /// The level at which the choice starts.
        double level = 0;
        /// 0: no limit.
        double maxLevel = 0;
    };

    std::optional<Price> price;
    std::optional<Reward> reward;
    std::optional<Upgrade> upgrade;
    PurchaseHandler onPurchase = PurchaseHandler::None;
};

struct CurrencyParticleSetting {
    /// The number of pictures; 0 stands for the single picture 1.
    int variations = 0;
    std::optional<Rgb> tintColor;
    /// The largest turn either way, in degrees.
    double randomRotationAmount = 0;
};

/// One kind of object that pops up over the scene to be tapped.
struct TapObjectSetting {
    /// Picture names, of which one is drawn. "[mainCurrency]" stands for the currency's shown name.
    std::vector<std::string> names = {"[mainCurrency]"};
    int variations = 0;
    /// Percent per game second, and how many then appear.
    double occuranceChance = 10;
    int occuranceAmount = 1;
    std::optional<Rgb> tintColor;
    /// Seconds before it fades away.
    double lifeSpan = 3;
    bool includeRandomMovement = true;
    bool mainCurrencyBoostOnClick = true;
    /// Empty: every scene.
    std::vector<Scene> appearsOnScenes;
};

struct CharacterGameSettings {
    std::string characterID;
    /// The currency's name in tutorial texts; elsewhere it comes from the translation table.
    std::string mainCurrency;
    CurrencyParticleSetting currencyParticles;
    std::vector<TapObjectSetting> tapObjects;
    AttackType attackType = AttackType::Strike;
};

namespace GameData {

[[nodiscard]] ChoiceStructure GetChoiceStructure(ChoiceTemplate name);

/// Throws for an id that is not one of `Data::PlayableCharacterIDs()`.
[[nodiscard]] const CharacterGameSettings& GetGameSettings(std::string_view characterID);

} // namespace GameData
} // namespace wickerlore
