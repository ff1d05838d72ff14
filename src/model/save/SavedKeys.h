/*
 * Pairs stored keys with the C++ fields that they fill. A walker passes itself to List as the key
 * argument, is called for each field, and calls List again for a field that is itself a struct.
 * Small tag types, given as a third argument, tell it which fields have a stored form of their
 * own. NumberWalk is such a walker: it ignores the tags and follows the lists down to the numbers
 * below a record, keeping the path to each.
 */
#pragma once

#include "model/save/UserStructure.h"

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

/// The one list of each saved struct's keys, which the reader, the writer and the debug listing all walk.
/// `List` calls `key(name, field)` for each, with a third argument for a field that is not stored the plain
/// way.
namespace wickerlore::SavedKeys {

/// The key that names the class of a big number or a character.
inline constexpr const char* classTag = "saveableObjectType";
inline constexpr const char* offsetNumberClass = "objects.core::OffsetNumber";
inline constexpr const char* characterClass = "objects.characters::Character";

/// Stored as null when empty.
struct NullWhenEmpty {};
/// A text from the account service, which may send it as a number. Stored as null when empty.
struct Identifier {};
/// A boolean stored as 0 or 1.
struct AsDigit {};
/// An optional name stored as "" when there is none.
struct BlankWhenNone {};

/// A value that cannot keep unknown keys of its own, and keeps them beside it.
template <typename Keys>
struct KeysBeside {
    Keys& keys;
};
template <typename Keys>
KeysBeside(Keys&) -> KeysBeside<Keys>;

/// `T`, const or not.
template <typename Given, typename T>
concept A = std::same_as<std::remove_const_t<Given>, T>;

// Takes the inner Fields, not OffsetNumber itself, so a walker must first get them out of the
// number. NumberWalk does not come here, as it hands an OffsetNumber over whole.
void List(A<OffsetNumber::Fields> auto& number, auto& key) {
    key("_baseValue", number.baseValue);
    key("_offset", number.offset);
    key("_offsetIncreased", number.offsetIncreased);
    key("_maximumOffsetReached", number.maximumOffsetReached);
}

void List(A<Character> auto& character, auto& key) {
    key("_ID", character.ID);
    key("_characterName", character.characterName);
    key("_description", character.description);
    key("_attackType", character.attackType);
    key("_isEnemy", character.isEnemy);
    key("_experience", character.experience);
    key("_level", character.level);
    key("_species", character.species);
}

void List(A<ActionOption> auto& option, auto& key) {
    key("textID", option.textID);
    key("textIDVars", option.textIDVars);
    key("icon", option.icon);
}

void List(A<CurrentAction> auto& action, auto& key) {
    key("type", action.type);
    key("name", action.name);
    key("particleEffect", action.particleEffect);
    key("reward", action.reward);
    key("rewardType", action.rewardType);
    key("choiceID", action.choiceID);
    key("options", action.options);
}

void List(A<CharacterVars::Currencies> auto& currencies, auto& key) {
    // A writer that ignored the third argument would drop the unknown keys stored inside this
    // object, since mainCurrency itself does not hold them.
    key("Main Currency", currencies.mainCurrency, KeysBeside{currencies.mainCurrencyUnknownKeys});
}

void List(A<CharacterVars::Statistics> auto& statistics, auto& key) {
    key("Tap", statistics.tap);
    key("Income", statistics.income);
    key("Risk", statistics.risk);
}

void List(A<CharacterVars::Multipliers> auto& multipliers, auto& key) {
    key("Tap", multipliers.tap);
    key("Income", multipliers.income);
}

void List(A<CharacterVars> auto& vars, auto& key) {
    key("playerCharacter", vars.playerCharacter);
    key("currencies", vars.currencies);
    key("statistics", vars.statistics);
    key("multipliers", vars.multipliers);
    key("currentLocation", vars.currentLocation);
    key("currentScene", vars.currentScene, BlankWhenNone{});
    key("previousScene", vars.previousScene);
    key("choiceUpgrades", vars.choiceUpgrades);
    key("XAiresReached", vars.XAiresReached);
    key("previousXAireNumberIndex", vars.previousXAireNumberIndex);
    key("multiBuy", vars.multiBuy);
    key("riskEventSecondsRemaining", vars.riskEventSecondsRemaining);
    key("riskEventSecondsTotal", vars.riskEventSecondsTotal);
    key("currentAction", vars.currentAction);
    key("unclaimedIdleTime", vars.unclaimedIdleTime);
}

void List(A<Notice> auto& notice, auto& key) {
    key("ID", notice.ID);
    key("type", notice.type);
    key("timestamp", notice.timestamp);
    key("expiryInSeconds", notice.expiryInSeconds);
}

// NumberWalk visits nothing in this section: the texts are passed over, and facebookID is an
// integer that could lose digits as a double.
void List(A<AccountVars> auto& account, auto& key) {
    key("uniqueID", account.uniqueID, Identifier{});
    key("accountID", account.accountID, Identifier{});
    key("email", account.email, NullWhenEmpty{});
    key("password", account.password, NullWhenEmpty{});
    key("facebookID", account.facebookID);
    key("uniqueDeviceCode", account.uniqueDeviceCode, Identifier{});
}

// The fields setAside and unknownKeys have no line here, so a walker that needs them must turn to
// them itself, and NumberWalk does not see the numbers inside their JSON texts.
void List(A<AppVars> auto& vars, auto& key) {
    key("characterVars", vars.characterVars, NullWhenEmpty{});
    key("cards", vars.cards);
    key("notices", vars.notices);
    key("choiceUpgrades", vars.choiceUpgrades);
    key("currentChapter", vars.currentChapter);
    key("chapterExperience", vars.chapterExperience);
    key("tutorialsCompleted", vars.tutorialsCompleted);
    key("userOptedToRateApp", vars.userOptedToRateApp);
    key("prisonTime", vars.prisonTime);
    key("globalTapMultiplier", vars.globalTapMultiplier);
    key("globalIncomeMultiplier", vars.globalIncomeMultiplier);
    key("globalRiskReduction", vars.globalRiskReduction);
    key("globalChapterMultiplier", vars.globalChapterMultiplier);
    key("globalCharacterLevelMultiplier", vars.globalCharacterLevelMultiplier);
    key("milestoneMultiplierMultiplier", vars.milestoneMultiplierMultiplier);
    key("highestMilestoneReached", vars.highestMilestoneReached);
    key("gems", vars.gems);
    key("magicScrolls", vars.magicScrolls);
    key("expansionsUnlocked", vars.expansionsUnlocked);
    key("currentTheme", vars.currentTheme);
    key("soundVolume", vars.soundVolume);
    key("musicVolume", vars.musicVolume);
    key("analyticsOptedOut", vars.analyticsOptedOut, AsDigit{});
    key("analyticsReferrer", vars.analyticsReferrer, NullWhenEmpty{});
    key("currentCharacterID", vars.currentCharacterID, NullWhenEmpty{});
    key("locale", vars.locale);
    key("appVersion", vars.appVersion);
    key("timesResetCharacters", vars.timesResetCharacters);
    key("timesReachedInfinitillion", vars.timesReachedInfinitillion);
    key("timesReachedCurrencyLimit", vars.timesReachedCurrencyLimit);
    key("timesSharedContent", vars.timesSharedContent);
    key("sharedContentViews", vars.sharedContentViews);
    key("totalTimesAppOpened", vars.totalTimesAppOpened);
    key("totalTimeInWickerloreInSeconds", vars.totalTimeInWickerloreInSeconds);
    key("aliensEncountered", vars.aliensEncountered);
    key("lastSaveTimestamp", vars.lastSaveTimestamp);
    key("lastSharedContentTimestamp", vars.lastSharedContentTimestamp);
    key("lastRateUsRequestTimestamp", vars.lastRateUsRequestTimestamp);
}

// These two names start each path in a walk over the whole record: the gems are "appVars.gems"
// from here, but plain "gems" in a walk that starts at AppVars.
void List(A<UserStructure> auto& user, auto& key) {
    key("pelmora", user.pelmora);
    key("appVars", user.appVars);
}

/// A struct that carries along the keys that its list lacks.
template <typename T>
concept KeepsUnknownKeys = requires(T value) {
    value.unknownKeys;
};

/// Calls `visit(path, field)` for every number and every big number below a record, const or not. The path
/// joins the keys with "." and names list entries by their index: "characterVars.NHd69eSI.statistics.Tap".
template <typename Visit>
class NumberWalk {
public:
    explicit NumberWalk(Visit& visit) : _visit(visit) {}

    // The branch is chosen at compile time by the field's type, and the first that fits wins, so
    // their order counts: numbers and texts must be settled before the tests for maps and lists.
    void Walk(auto& field) {
        using T = std::remove_const_t<std::remove_reference_t<decltype(field)>>;
        if constexpr (std::same_as<T, double> || std::same_as<T, OffsetNumber>) {
            _visit(std::string_view(_path), field);
        } else if constexpr (std::same_as<T, std::string>) {
            // A string also has front and size, so without this branch it would be walked as a
            // list of characters, and the assertion below would stop the build.
            return;
        } else if constexpr (requires { List(field, *this); }) {
            List(field, *this);
        } else if constexpr (requires { field.begin()->second; }) {
            for (auto& [name, entry] : field) {
                (*this)(name, entry);
            }
        } else if constexpr (requires {
                                 field.front();
                                 field.size();
                             }) {
            for (std::size_t index = 0; index < field.size(); ++index) {
                (*this)(std::to_string(index), field[index]);
            }
        } else if constexpr (requires { *field; }) {
            // An empty optional or a null pointer gives no visit, and a full one adds nothing to
            // the path. A const shared_ptr still leads to a non-const object, so a visitor to a
            // const record must accept both const and non-const numbers.
            if (field) {
                Walk(*field);
            }
        } else {
            // Bools, enums and FacebookID end here unvisited, while an int field stops the build
            // instead of being missed. FacebookID is an alias of std::uint64_t, so a field of that
            // plain type passes too.
            static_assert(!std::is_arithmetic_v<T> || std::same_as<T, bool> || std::same_as<T, FacebookID>,
                          "a number of a kind that the walk does not visit");
        }
    }

    // List calls this for its fields and Walk for the entries of maps and lists, so the two
    // functions recurse in turn. The trailing arguments take the tags, which make no difference to
    // a number.
    void operator()(std::string_view key, auto& field, auto... /*storedForm*/) {
        const std::size_t length = _path.size();
        _path.append(_path.empty() ? "" : ".").append(key);
        Walk(field);
        // Cuts the path back for the next sibling: "appVars" has length 7, the key gems makes it
        // "appVars.gems" with 12, and this returns it to 7. The view that the visitor gets is
        // therefore good only during its call.
        _path.resize(length);
    }

private:
    Visit& _visit;
    std::string _path;
};

template <typename Record, typename Visit>
void ForEachNumber(Record& record, Visit&& visit) {
    // The walk keeps only a reference to the visitor. Even a temporary one lives until this call
    // ends, and whatever a visitor gathers in itself stays in the caller's object.
    NumberWalk<std::remove_reference_t<Visit>> walk(visit);
    walk.Walk(record);
}

} // namespace wickerlore::SavedKeys
