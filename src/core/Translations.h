#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace wickerlore {

struct CardTexts {
    std::string name;
    std::string description;
};

struct EnemyTexts {
    std::string name;
    std::string beforeBattleLine;
    std::string winLine;
    std::string loseLine;
};

/// The text tables of the current locale. An unknown name gives empty texts or an empty list, and every
/// result is valid until the locale is next set.
namespace App {

/// Fills the tables from the translation table that is loaded, and stores the default locale if none is.
void SetLocale();

/// Loads the table of `locale`, then stores it as the player's locale and fills the tables from it.
void SetLocale(std::string_view locale, std::function<void()> onComplete = {});

[[nodiscard]] const std::string& AppName();

/// An interface text as it stands in the table. `UFS::Out` fills in its placeholders.
[[nodiscard]] const std::string& UserFacingString(std::string_view textID);

[[nodiscard]] const CardTexts& CardText(std::string_view cardID);

[[nodiscard]] const EnemyTexts& EnemyText(std::string_view enemyID);

/// The shown name of a character's main currency.
[[nodiscard]] const std::string& MainCurrencyName(std::string_view characterID);

/// The names of a scene's choices in order; for "Battles", the ids of the enemies in battle order.
[[nodiscard]] std::span<const std::string> SceneLines(std::string_view characterID, std::string_view scene);

[[nodiscard]] std::span<const std::string> TutorialSteps(std::string_view tutorial);

[[nodiscard]] std::span<const std::string> LoadingScreenMessages(std::string_view group);

} // namespace App
} // namespace wickerlore
