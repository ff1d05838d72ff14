#pragma once

#include "core/Translations.h"

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <vector>

namespace wickerlore {

/// A locale's flat table of texts, spread by the "#"-separated parts of its keys.
struct TranslationTables {
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;
    using Lines = std::vector<std::string>;

    std::string appName;
    ByName<std::string> userFacingStrings;
    ByName<CardTexts> cards;
    ByName<EnemyTexts> enemies;
    /// By character, then by scene.
    ByName<ByName<Lines>> scenes;
    ByName<Lines> tutorials;
    ByName<Lines> loadingScreenMessages;
    /// The main currency's name, by character.
    ByName<std::string> currencies;
};

/// Entries that are not texts, or whose key leads nowhere, are ignored.
[[nodiscard]] TranslationTables ReadTranslationTables(const nlohmann::ordered_json& translations);

} // namespace wickerlore
