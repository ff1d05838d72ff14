/*
 * Holds the cards as one fixed table, which the functions in Data.cpp search by id and filter for
 * the playable characters. The rows stand in sort order and their unlock chapters never fall from
 * one row to the next, so a row that moves needs its sort order and chapter changed with it.
 */
#include "model/tables/Data.h"

namespace wickerlore::Data {

// After the four cards of chapter 0, each row unlocks five chapters later than the one before: row
// n at (n - 4) * 5, so row 41 at 185 and row 60 at 280. Ids must be unique, since a search stops
// at the first match, and must stay as they are, since saves name owned cards by them. A Character
// row is playable only with the sixth value, so gkbnefB9Z, which has none, is not. Those ordinals
// run from 1 to 8 in row order.
std::span<const CardData> Cards() {
    using enum CardType;
    using enum Expansion;
    // id, sort order, type, expansion, unlock chapter, character number
    static const std::vector<CardData> cards{
        {"TrHeQsx0", 1, Item, BaseSet, 0},
        {"p5mwiNAxz", 2, Theme, BaseSet, 0},
        {"NHd69eSI", 3, Character, BaseSet, 0, 1},
        {"gkbnefB9Z", 4, Character, BaseSet, 0},
        {"uRZ6LcSHr", 5, Item, BaseSet, 5},
        {"4d0qve5mq", 6, Theme, BaseSet, 10},
        {"0G3syAhzn", 7, Character, BaseSet, 15, 2},
        {"47cjU2nYw", 8, Item, BaseSet, 20},
        {"KYF3mrLSU", 9, Theme, BaseSet, 25},
        {"nRF2fb8dd", 10, Character, BaseSet, 30, 3},
        {"VARqw4zk0", 11, Item, BaseSet, 35},
        {"QMbXdkipo", 12, Theme, BaseSet, 40},
        {"ALow3pPsk", 13, Character, BaseSet, 45, 4},
        {"9EdmViU2Z", 14, Item, BaseSet, 50},
        {"H1PbjwWUH", 15, Theme, BaseSet, 55},
        {"CO0CAmYPK", 16, Item, BaseSet, 60},
        {"IMA94qtxx", 17, Theme, BaseSet, 65},
        {"DA31znbDN", 18, Item, BaseSet, 70},
        {"XkB0Fw6Ad", 19, Item, BaseSet, 75},
        {"f9oBVESaa", 20, Item, BaseSet, 80},
        {"NggmZ3W2F", 21, Item, BaseSet, 85},
        {"C99YocKq6", 22, Item, BaseSet, 90},
        {"ygsjew0V", 23, Item, BaseSet, 95},
        {"rEq4WJ7yh", 24, Item, BaseSet, 100},
        {"U4osEIbip", 25, Item, BaseSet, 105},
        {"37CdgZHsk", 26, Item, BaseSet, 110},
        {"KjE5o8uRn", 27, Item, BaseSet, 115},
        {"WWVb3TvDf", 28, Item, BaseSet, 120},
        {"ppqDCMyrx", 29, Item, BaseSet, 125},
        {"D7OWH6Ft", 30, Item, BaseSet, 130},
        {"j8x5tMLkW", 31, Item, BaseSet, 135},
        {"jtOaVxDkW", 32, Item, BaseSet, 140},
        {"65AjXybcY", 33, Item, BaseSet, 145},
        {"sRiRUfuzx", 34, Item, BaseSet, 150},
        {"TU25dRgDr", 35, Item, BaseSet, 155},
        {"LasvxCrTD", 36, Item, BaseSet, 160},
        {"1FJoHgeDr", 37, Item, BaseSet, 165},
        {"37ig1CBFV", 38, Item, BaseSet, 170},
        {"sxy6zp7L6", 39, Item, BaseSet, 175},
        {"6dKixQKuO", 40, Item, BaseSet, 180},
        {"QaERUwWym", 41, Item, ZadizivozUzerizarava, 185},
        {"WrXV5mTns", 42, Theme, ZadizivozUzerizarava, 190},
        {"ODv8ZwtBm", 43, Item, ZadizivozUzerizarava, 195},
        {"VUouFT2aJ", 44, Character, ZadizivozUzerizarava, 200, 5},
        {"D2zCDKwaf", 45, Item, ZadizivozUzerizarava, 205},
        {"3mYf1iAm3", 46, Character, ZadizivozUzerizarava, 210, 6},
        {"Vf69iwTG6", 47, Item, ZadizivozUzerizarava, 215},
        {"QaRVoUxjy", 48, Character, ZadizivozUzerizarava, 220, 7},
        {"iKfV8hoGU", 49, Item, ZadizivozUzerizarava, 225},
        {"miBukggsB", 50, Character, ZadizivozUzerizarava, 230, 8},
        {"bPfhkXU4C", 51, Item, ZadizivozUzerizarava, 235},
        {"b4znJHWmb", 52, Item, ZadizivozUzerizarava, 240},
        {"FzMdVXOcb", 53, Item, ZadizivozUzerizarava, 245},
        {"j6U5SYOPM", 54, Item, ZadizivozUzerizarava, 250},
        {"KiWojPweR", 55, Item, ZadizivozUzerizarava, 255},
        {"ExFYj2LpM", 56, Item, ZadizivozUzerizarava, 260},
        {"8vwr1Y3I", 57, Item, ZadizivozUzerizarava, 265},
        {"qxbVvL2wJ", 58, Item, ZadizivozUzerizarava, 270},
        {"o5SOVEnLO", 59, Item, ZadizivozUzerizarava, 275},
        {"3SrjpViN", 60, Item, ZadizivozUzerizarava, 280},
    };
    // The vector is built on the first call and lives until the program ends, so the span and
    // pointers to its rows stay good for callers that keep them.
    return cards;
}

} // namespace wickerlore::Data
