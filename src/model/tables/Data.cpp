/*
 * Answers questions about the fixed tables: rows by id, lists of ids that pass a test, and values
 * to fall back on. Cards, enemies and locales share one search template, and each Get passes the
 * result of its Find through Known, which throws on null.
 */
#include "model/tables/Data.h"

#include "model/Settings.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace wickerlore::Data {
namespace {

// Compares the text exactly, row by row from the top. The pointer leads into the table's own
// storage, so it stays good after the span is gone.
template <typename Row>
const Row* Find(std::span<const Row> table, std::string Row::*key, std::string_view value) {
    const auto found = std::ranges::find(table, value, key);
    return found != table.end() ? &*found : nullptr;
}

template <typename Row>
const Row& Known(const Row* row, std::string_view ID) {
    if (row == nullptr) {
        throw std::out_of_range("Unknown id: " + std::string(ID));
    }
    return *row;
}

template <typename Row, typename Predicate>
std::vector<std::string> IDsWhere(std::span<const Row> table, Predicate matches) {
    std::vector<std::string> IDs;
    for (const Row& row : table) {
        if (matches(row)) {
            IDs.push_back(row.ID);
        }
    }
    return IDs;
}

} // namespace

const CardData* FindCard(std::string_view cardID) {
    return Find(Cards(), &CardData::ID, cardID);
}

const CardData& GetCard(std::string_view cardID) {
    return Known(FindCard(cardID), cardID);
}

const std::vector<std::string>& PlayableCharacterIDs() {
    // Worked out once, on the first call. The order of the card table becomes the order of the
    // heroes.
    static const auto IDs = IDsWhere(Cards(), [](const CardData& card) { return card.IsPlayable(); });
    return IDs;
}

bool IsPlayableCharacter(std::string_view cardID) {
    const CardData* card = FindCard(cardID);
    return card != nullptr && card->IsPlayable();
}

double ExpansionUnlockLevel(Expansion expansion) {
    switch (expansion) {
    // The last card of the base set unlocks at 180 as well; this expansion's first card follows at
    // 185.
    case Expansion::ZadizivozUzerizarava:
        return 180;
    case Expansion::BaseSet:
        break;
    }
    return 0;
}

const EnemyData* FindEnemy(std::string_view enemyID) {
    return Find(Enemies(), &EnemyData::ID, enemyID);
}

const EnemyData& GetEnemy(std::string_view enemyID) {
    return Known(FindEnemy(enemyID), enemyID);
}

const std::vector<std::string>& AlienIDs() {
    static const auto IDs =
        IDsWhere(Enemies(), [](const EnemyData& enemy) { return enemy.species == Species::Alien; });
    return IDs;
}

std::span<const LocaleInfo> Locales() {
    static const std::array locales{LocaleInfo{.locale = "en", .language = "English"}};
    return locales;
}

const LocaleInfo* FindLocale(std::string_view locale) {
    return Find(Locales(), &LocaleInfo::locale, locale);
}

std::string_view LocaleInUse(std::string_view locale) {
    // May return the argument's own view, so the result must not outlive the caller's text. The
    // default is returned without being looked up in the table.
    return FindLocale(locale) != nullptr ? locale : App::defaultLocale;
}

} // namespace wickerlore::Data
