/*
 * Tests a game state or an account section against fixed rules and returns a line of text for each
 * check that fails. Each BrokenRules overload makes one Checker, hands it by reference through the
 * checks, and at the end moves the gathered lines out of it. For a game state,
 * SavedKeys::ForEachNumber first feeds numbers to the Checker's call operators; CheckGameState and
 * CheckCharacter then test what needs a table, a pattern or several values at once. A failed check
 * does not stop the walk, so one state can yield many lines, and the same key can appear more than
 * once.
 */
#include "support/model/RecordRules.h"

#include "model/formulas/Prices.h"
#include "model/formulas/Treasures.h"
#include "model/save/SavedKeys.h"
#include "model/tables/Data.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <regex>

namespace wickerlore::RecordRules {
namespace {

// Offsets may run up to topOffset, but from topPower on the only value accepted beside them is 1.
constexpr double topPower = 3000006;
constexpr double topOffset = 3000024;
constexpr double overflow = 1e306;
/// A level without a cap; the game counts one from 1e306 up as capped.
constexpr double noCap = std::numeric_limits<double>::max();

// Infinity equals its own floor, so only the test for finiteness turns it away.
bool IsWhole(double number) {
    return std::isfinite(number) && number == std::floor(number);
}

// Both ends count as inside. When highest lies below lowest nothing passes, which
// AreTitlesThatPlayGives uses to refuse reversed ranges.
bool IsWholeWithin(double number, double lowest, double highest) {
    return IsWhole(number) && number >= lowest && number <= highest;
}

// The pattern has to cover the whole text, not just a part of it, so the callers need no anchors.
bool Matches(const std::string& text, const char* pattern) {
    return std::regex_match(text, std::regex(pattern));
}

/// U+0000 to U+001F, U+007F, and U+0080 to U+009F in UTF-8.
bool HasControlCharacter(std::string_view text) {
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Where char is signed, a byte from 0x80 up would be negative and pass for one below 0x20
        // without this cast.
        const auto byte = static_cast<unsigned char>(text[at]);
        // Past the end, 0 stands in for the next byte, so a lone 0xC2 at the end does not match.
        const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0U;
        // U+0085 is stored as C2 85 and is caught; C2 A0, the no-break space, is the first such
        // pair let through.
        if (byte < 0x20 || byte == 0x7F || (byte == 0xC2 && next >= 0x80 && next < 0xA0)) {
            return true;
        }
    }
    return false;
}

// Zero passes, which CheckGameState relies on for a save time that is absent.
bool IsTime(double timestamp) {
    return IsWholeWithin(timestamp, 0, App::latestBelievableTime);
}

class Checker {
public:
    // The rule is worded as what should hold, not as what went wrong: a bad locale gives "locale:
    // a short code".
    void Expect(bool holds, std::string_view key, std::string_view rule) {
        if (!holds) {
            _broken.push_back(fmt::format("{}: {}", key, rule));
        }
    }

    void operator()(std::string_view key, double number) {
        // Keys with this ending may go down to -1, fractions such as -0.5 included; for other keys
        // the lowest is 0.
        const double lowest = key.ends_with(".riskEventSecondsRemaining") ? -1 : 0;
        Expect(std::isfinite(number) && number >= lowest, key, "a finite number, not negative");
    }

    void operator()(std::string_view key, const OffsetNumber& number) {
        const double value = number.Value();
        const double offset = number.Offset();
        Expect(IsWholeWithin(offset, 0, topOffset), key, "an offset from 0 to the top");
        // Here the value is settled by the offset alone, so the range and flag rules below do not
        // apply.
        if (offset >= topPower) {
            Expect(value == 1, key, "1 at the top offset");
            return;
        }
        // At offset 0 the value may be anything from 0 up to the limit. Above it the value must be
        // at least 1, so 0.5 at offset 5 is broken while 0.5 at offset 0 is not.
        Expect(value >= (offset > 0 ? 1 : 0) && value < overflow, key, "a value within its offset's range");
        Expect(!number.MaximumOffsetReached(), key, "the maximum flag only at the top offset");
        Expect(!number.OffsetIncreased() || offset > 0, key, "no increase at offset 0");
    }

    // Callable only on an expiring Checker, hence the std::move at the callers: the list is
    // emptied by the call.
    std::vector<std::string> Take() && { return std::move(_broken); }

private:
    std::vector<std::string> _broken;
};

// Finds the choice behind an ID by building the IDs of indexes 0 to 99 in four scenes until one is
// equal. An ID that matches none gets noCap, so its level still has to be whole and not negative.
double UpgradeCap(const std::string& characterID, const std::string& choiceID) {
    for (const Scene scene :
         {Scene::TapUpgrades, Scene::IncomeUpgrades, Scene::OtherUpgrades, Scene::Battles}) {
        for (std::size_t index = 0; index < 100; ++index) {
            if (ChoiceID(characterID, scene, index) != choiceID) {
                continue;
            }
            const auto choice = Prices::GetChoiceTemplate(scene, index);
            const auto upgrade = choice ? GameData::GetChoiceStructure(*choice).upgrade : std::nullopt;
            // The first match decides. A choice without a template, without an upgrade or with a
            // maximum of 0 or less counts as uncapped.
            return upgrade && upgrade->maxLevel > 0 ? upgrade->maxLevel : noCap;
        }
    }
    return noCap;
}

double TreasureCap(const std::string& ID) {
    for (const auto& list : {Treasures::ShopTreasures(), Treasures::Spells()}) {
        for (const Treasure& treasure : list) {
            // Unlike in UpgradeCap, an entry with the right ID but no positive maximum does not
            // end the search; a later one may still give the cap.
            if (ID == treasure.ID && treasure.maxLevel > 0) {
                return treasure.maxLevel;
            }
        }
    }
    return noCap;
}

/// Titles 1 to 999,999, each once, in ranges that are sorted and neither overlap nor touch.
bool AreTitlesThatPlayGives(const ReachedTitles& titles) {
    // With -1 the first range may start at -1 + 2 = 1, the lowest title. No ranges at all is a
    // valid state.
    double previous = -1;
    for (const auto& [first, last] : titles.Ranges()) {
        // After a range that ends at 5 the next must start at 7 or later, since one from 6 would
        // touch it and belong in the same range. Using last as the upper bound also refuses a
        // range that runs backwards.
        if (!IsWholeWithin(first, std::max(previous + 2, 1.0), last) ||
            !IsWholeWithin(last, first, 999'999)) {
            return false;
        }
        previous = last;
    }
    return true;
}

// Broken rules are named under "characterVars." and the ID, so the lines of several characters can
// be told apart.
void CheckCharacter(const std::string& characterID, const CharacterVars& vars, Checker& check) {
    const std::string key = "characterVars." + characterID;
    check.Expect(Data::IsPlayableCharacter(characterID), key, "a playable character");
    check.Expect(vars.playerCharacter.ID == characterID && vars.currentLocation == characterID, key,
                 "the state of the character it is stored under");
    check.Expect(vars.currentScene || vars.previousScene, key, "a scene to show");
    check.Expect(!HasControlCharacter(vars.playerCharacter.characterName), key + ".name",
                 "a name without control characters");
    check.Expect(IsWholeWithin(vars.playerCharacter.level, 1, App::maxCharacterLevel), key + ".level",
                 "a whole level from 1 to the top");
    const double multiBuy = vars.multiBuy;
    check.Expect(multiBuy == 1 || multiBuy == 10 || multiBuy == 100 || multiBuy == 1000 || multiBuy == 10000,
                 key + ".multiBuy", "one of the multi-buy steps");
    for (const auto& [choiceID, level] : vars.choiceUpgrades) {
        check.Expect(IsWholeWithin(level, 0, UpgradeCap(characterID, choiceID)), key + "." + choiceID,
                     "a whole level within the choice's cap");
    }
    check.Expect(AreTitlesThatPlayGives(vars.XAiresReached), key + ".XAiresReached",
                 "titles that play can give, each once");
    check.Expect(!WordNumbers::getWordNumbers(vars.currencies.mainCurrency).empty(), key,
                 "a balance that can be put into words");
}

void CheckGameState(const AppVars& vars, Checker& check) {
    check.Expect(IsWholeWithin(vars.currentChapter, 1, App::maxChapter), "currentChapter",
                 "a chapter that exists");
    // Only the upper end is tested here.
    check.Expect(vars.soundVolume <= 1 && vars.musicVolume <= 1, "volumes", "at most 1");
    check.Expect(Matches(vars.locale, "[A-Za-z0-9_-]{1,35}"), "locale", "a short code");
    check.Expect(vars.currentCharacterID.empty() || Data::IsPlayableCharacter(vars.currentCharacterID),
                 "currentCharacterID", "a character who can be played");
    for (const std::string& cardID : vars.cards) {
        // The line does not name the card, so two unknown cards give the same line twice.
        check.Expect(Data::FindCard(cardID) != nullptr, "cards", "cards that exist");
    }
    for (const double timestamp : {vars.lastSaveTimestamp.value_or(0), vars.lastSharedContentTimestamp,
                                   vars.lastRateUsRequestTimestamp}) {
        check.Expect(IsTime(timestamp), "timestamps", "whole seconds that a clock can show");
    }
    for (const Notice& notice : vars.notices) {
        check.Expect(IsTime(notice.timestamp), "notices", "whole seconds that a clock can show");
    }
    for (const auto& [screen, levels] : vars.choiceUpgrades) {
        for (const auto& [ID, level] : levels) {
            // The screen is left out of the key: one ID that breaks the rule under two screens
            // gives two equal lines.
            check.Expect(IsWholeWithin(level, 0, TreasureCap(ID)), "choiceUpgrades." + ID,
                         "a whole level within the treasure's cap");
        }
    }
    for (const auto& [characterID, state] : vars.characterVars) {
        CheckCharacter(characterID, *state, check);
    }
}

} // namespace

std::vector<std::string> BrokenRules(const AccountVars& account) {
    Checker check;
    // An empty text passes, and the pattern itself serves as the wording of the rule.
    const auto expect = [&](const std::string& text, const char* key, const char* pattern) {
        check.Expect(text.empty() || Matches(text, pattern), key, pattern);
    };
    expect(account.uniqueID, "uniqueID", "[A-Za-z0-9_-]{1,64}");
    expect(account.accountID, "accountID", "[A-Za-z0-9_-]{1,64}");
    // The length comes first: the pattern would take a long time over a long text.
    check.Expect(account.email.size() <= 254, "email", "at most 254 bytes");
    // Expect records a failure but does not stop, so the length is tested again to keep a text of
    // 255 bytes or more from the pattern.
    if (account.email.size() <= 254) {
        // The part before the last @ may hold another, so "a@b@c" passes, while "a@" fails for
        // want of anything after it.
        expect(account.email, "email", "[^\\x00-\\x1F\\x7F]+@[^@\\x00-\\x1F\\x7F]+");
    }
    expect(account.password, "password", "[0-9a-f]{32}");
    expect(account.uniqueDeviceCode, "uniqueDeviceCode", "[A-Za-z0-9-]{1,64}");
    return std::move(check).Take();
}

std::vector<std::string> BrokenRules(const AppVars& vars) {
    Checker check;
    // The Checker is itself the visitor; the type of each number picks between its two call
    // operators.
    SavedKeys::ForEachNumber(vars, check);
    CheckGameState(vars, check);
    return std::move(check).Take();
}

} // namespace wickerlore::RecordRules
