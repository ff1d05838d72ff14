#pragma once

#include "model/Enums.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

/// A card. Its name and description are in the translation table.
struct CardData {
    std::string ID;
    int sortOrder = 0;
    CardType type = CardType::Item;
    Expansion expansion = Expansion::BaseSet;
    /// Reaching this chapter grants the card.
    double unlockChapter = 0;
    /// Playable characters only: their ordinal from 1, by which prices and rewards scale.
    std::optional<int> characterNumber;
    /// Until it is owned, a secret card hides its name, description and portrait.
    bool isSecretUnlock = true;

    [[nodiscard]] bool IsPlayable() const { return characterNumber.has_value(); }
};

/// An enemy. Its name and battle lines are in the translation table.
struct EnemyData {
    std::string ID;
    Species species = Species::Other;
    /// The hero whose battles it belongs to; empty for an alien.
    std::string forCharacterID;
    /// 1 to 5, easiest first; 0 for an alien.
    int battleOrder = 0;
    AttackType attackType = AttackType::Strike;
};

struct LocaleInfo {
    /// The folder under "strings/".
    std::string locale;
    std::string language;
};

struct DeviceModelInfo {
    /// The model identifier, "iPhone10,3".
    std::string ID;
    std::string name;
    /// Megabytes in all, and those that an application may use.
    std::optional<double> ram;
    std::optional<double> knownRamBudget;
};

/// The fixed tables. A `Find` gives null for an unknown id; a `Get` is for ids known to be good, and throws.
namespace Data {

inline constexpr const char* defaultCharacterID = "NHd69eSI";
/// Its name titles the narrator's pop-ups, and owning it marks the welcome gift as paid.
inline constexpr const char* narratorCardID = "gkbnefB9Z";
/// The alien that makes the flying offers.
inline constexpr const char* offerAlienID = "rQvzxYUAy";

/// In sort order.
[[nodiscard]] std::span<const CardData> Cards();
[[nodiscard]] const CardData* FindCard(std::string_view cardID);
[[nodiscard]] const CardData& GetCard(std::string_view cardID);

/// The playable characters' card ids, in the order in which they unlock.
[[nodiscard]] const std::vector<std::string>& PlayableCharacterIDs();
[[nodiscard]] bool IsPlayableCharacter(std::string_view cardID);

/// The chapter that opens an expansion.
[[nodiscard]] double ExpansionUnlockLevel(Expansion expansion);

/// Each hero's five in battle order, then the aliens.
[[nodiscard]] std::span<const EnemyData> Enemies();
[[nodiscard]] const EnemyData* FindEnemy(std::string_view enemyID);
[[nodiscard]] const EnemyData& GetEnemy(std::string_view enemyID);
[[nodiscard]] const std::vector<std::string>& AlienIDs();

[[nodiscard]] std::span<const LocaleInfo> Locales();
[[nodiscard]] const LocaleInfo* FindLocale(std::string_view locale);
/// The locale whose texts the game shows for the player's: that one when this build has it, else the default.
/// The record keeps a later version's locale for it.
[[nodiscard]] std::string_view LocaleInUse(std::string_view locale);

[[nodiscard]] std::span<const std::string_view> PasswordSafeWords();

[[nodiscard]] std::span<const DeviceModelInfo> IOSDeviceInfo();

} // namespace Data
} // namespace wickerlore
