/*
 * Sorts the flat keys of a translation file into tables by kind. A key is split at '#': the first
 * part picks the table, and the later ones give an ID and a field or line number. A key without
 * '#' is kept whole as a user-facing string, and keys that fit no table are dropped silently. The
 * lines of the battles scene are filled in last, from the enemy data.
 */
#include "core/TranslationTables.h"

#include "model/tables/Data.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <nlohmann/json.hpp>

namespace wickerlore {
namespace {

/// Keeps a mistyped number in a key from asking for an enormous list.
constexpr double largestLineNumber = 10'000;

// Lines count from 1: number 3 goes to index 2, and a list of one grows to three with an empty
// text between. Numbers out of range are dropped, including the 0 that `LineNumber` gives for
// unreadable digits. A repeated number overwrites the earlier text.
void SetLine(TranslationTables::Lines& lines, double number, std::string text) {
    if (number >= 1 && number <= largestLineNumber) {
        const std::size_t index = Maths::ToIndex(number) - 1;
        lines.resize(std::max(lines.size(), index + 1));
        lines[index] = std::move(text);
    }
}

double LineNumber(std::string_view digits) {
    return Maths::ParseNumber(digits).value_or(0);
}

void SetField(CardTexts& card, std::string_view field, std::string text) {
    if (field == "name") {
        card.name = std::move(text);
    } else if (field == "description") {
        card.description = std::move(text);
    }
}

void SetField(EnemyTexts& enemy, std::string_view field, std::string text) {
    if (field == "name") {
        enemy.name = std::move(text);
    } else if (field == "beforeBattleLine") {
        enemy.beforeBattleLine = std::move(text);
    } else if (field == "winLine") {
        enemy.winLine = std::move(text);
    } else if (field == "loseLine") {
        enemy.loseLine = std::move(text);
    }
}

void AddEntry(TranslationTables& tables, const std::string& key, std::string text) {
    const std::vector<std::string> parts = Strings::Split(key, '#');
    const std::string& target = parts[0];
    if (parts.size() == 1) {
        tables.userFacingStrings[key] = std::move(text);
    } else if (parts.size() < 3) {
        // "app#name" ends here; `ReadTranslationTables` reads it separately.
        return;
    } else if (target == "cards" && Data::FindCard(parts[1]) != nullptr) {
        SetField(tables.cards[parts[1]], parts[2], std::move(text));
    } else if (target == "enemies" && Data::FindEnemy(parts[1]) != nullptr) {
        SetField(tables.enemies[parts[1]], parts[2], std::move(text));
    } else if (target == "scenes" && parts.size() > 3) {
        // Scene keys need a fourth part, as in "scenes#ID#scene#2".
        SetLine(tables.scenes[parts[1]][parts[2]], LineNumber(parts[3]), std::move(text));
    } else if (target == "tutorials") {
        SetLine(tables.tutorials[parts[1]], LineNumber(parts[2]), std::move(text));
    } else if (target == "loading_screen") {
        SetLine(tables.loadingScreenMessages[parts[1]], LineNumber(parts[2]), std::move(text));
    } else if (target == "currencies" && parts[2] == "main") {
        tables.currencies[parts[1]] = std::move(text);
    }
}

void AddBattles(TranslationTables& tables) {
    const std::string battles(ToText(Scene::Battles));
    for (const EnemyData& enemy : Data::Enemies()) {
        if (!enemy.forCharacterID.empty()) {
            // The line holds the enemy's ID instead of a text, placed by its battle order: order 1
            // comes first.
            SetLine(tables.scenes[enemy.forCharacterID][battles], enemy.battleOrder, enemy.ID);
        }
    }
}

} // namespace

TranslationTables ReadTranslationTables(const nlohmann::ordered_json& translations) {
    TranslationTables tables;
    // Read before the loop, since the name may stand anywhere in the file and earlier texts may
    // contain "{appName}".
    if (const auto name = translations.find("app#name"); name != translations.end() && name->is_string()) {
        tables.appName = name->get<std::string>();
    }
    for (const auto& entry : translations.items()) {
        if (entry.value().is_string()) {
            const auto& text = entry.value().get_ref<const std::string&>();
            AddEntry(tables, entry.key(), Strings::str_replace("{appName}", tables.appName, text));
        }
    }
    // Runs after the entries, so an enemy's ID replaces a file text with the same scene and
    // number.
    AddBattles(tables);
    return tables;
}

} // namespace wickerlore
