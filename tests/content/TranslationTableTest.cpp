/*
 * Checks the English text table against the game data and the source code, in both directions.
 * Keys made of parts joined by '#' must name an existing thing, and things that exist must have
 * their texts. Numbered texts are checked by comparing the unbroken run from 1 with the count of
 * all keys under the same prefix. The last test scans the source files for quoted keys and looks
 * them up in the same table, which is parsed once and shared.
 */
#include "model/tables/Data.h"
#include "utils/Strings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

namespace wickerlore {
namespace {

namespace fs = std::filesystem;

// Parsed on the first call and kept. A missing or malformed file throws from the parser, so the
// calling test fails.
const nlohmann::json& Table() {
    static const nlohmann::json table =
        nlohmann::json::parse(std::ifstream(fs::path(WICKERLORE_ASSET_DIR) / "strings/en/translations.json"));
    return table;
}

// The check for presence must come first, because indexing a const json object with an absent key
// is undefined.
bool HasText(const std::string& key) {
    return Table().contains(key) && !Table()[key].get<std::string>().empty();
}

// Splits at every '#', so "cards#x#name" gives three parts and a key without '#' gives one. Two
// adjacent signs give an empty part.
std::vector<std::string> Parts(const std::string& key) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t hash = key.find('#'); hash != std::string::npos; hash = key.find('#', start)) {
        parts.push_back(key.substr(start, hash - start));
        start = hash + 1;
    }
    parts.push_back(key.substr(start));
    return parts;
}

/// How many numbered texts follow a prefix, counting from 1 without a gap.
int NumberedTexts(const std::string& prefix) {
    // Stops at the first missing or empty text: with 1, 2 and 4 present the result is 2.
    int count = 0;
    while (HasText(prefix + std::to_string(count + 1))) {
        ++count;
    }
    return count;
}

// Counts regardless of numbering, so with 1, 2 and 4 present it gives 3 where NumberedTexts gives
// 2; the difference reveals the gap.
int KeysBeginningWith(const std::string& prefix) {
    int count = 0;
    for (const auto& [key, text] : Table().items()) {
        count += key.starts_with(prefix) ? 1 : 0;
    }
    return count;
}

// These names serve both ways: a tutorial key must use one of them, and each of them must have at
// least one step.
const std::set<std::string> tutorialNames{"Game",           "Card Collection", "Milestones", "Treasure Shop",
                                          "Book Of Brells", "More Options",    "Prison",     "Risk Event"};
const std::set<std::string> upgradeScenes{"Tap Upgrades", "Income Upgrades", "Other Upgrades"};
const std::set<std::string> cardFields{"name", "description"};
const std::set<std::string> enemyFields{"name", "beforeBattleLine", "winLine", "loseLine"};

/// A text keyed by parts that name nothing is never shown, so it is a misspelt id or scene.
TEST(TranslationTableTest, EveryKeyOfPartsNamesSomethingThatExists) {
    for (const auto& [key, text] : Table().items()) {
        EXPECT_THAT(text.get<std::string>(), testing::Not(testing::IsEmpty())) << key;
        const std::vector<std::string> parts = Parts(key);
        if (parts.size() == 1) {
            continue;
        }
        const std::string& kind = parts[0];
        // Each kind demands an exact number of parts, checked before the later parts are indexed.
        // An upgrade number may not start with 0, so "07" is refused. A new kind of key needs a
        // line of its own here.
        const bool known =
            (kind == "app" && parts.size() == 2 && parts[1] == "name") ||
            (kind == "cards" && parts.size() == 3 && Data::FindCard(parts[1]) &&
             cardFields.contains(parts[2])) ||
            (kind == "enemies" && parts.size() == 3 && Data::FindEnemy(parts[1]) &&
             enemyFields.contains(parts[2])) ||
            (kind == "scenes" && parts.size() == 4 && Data::IsPlayableCharacter(parts[1]) &&
             upgradeScenes.contains(parts[2]) && std::regex_match(parts[3], std::regex("[1-9][0-9]*"))) ||
            (kind == "tutorials" && parts.size() == 3 && tutorialNames.contains(parts[1])) ||
            (kind == "loading_screen" && parts.size() == 3 && parts[1] == "Reload Assets") ||
            (kind == "currencies" && parts.size() == 3 && Data::IsPlayableCharacter(parts[1]) &&
             parts[2] == "main");
        EXPECT_TRUE(known) << key;
    }
}

TEST(TranslationTableTest, TheGameTutorialFillsItsTwelveStepsAndEveryOtherHasSome) {
    for (const std::string& name : tutorialNames) {
        const std::string prefix = "tutorials#" + name + "#";
        const int steps = NumberedTexts(prefix);
        if (name == "Game") {
            // Step 12 continues at once, so a thirteenth text would never be read.
            EXPECT_EQ(steps, 12);
        } else {
            EXPECT_GE(steps, 1) << name;
        }
        EXPECT_EQ(KeysBeginningWith(prefix), steps) << name << " has a gap";
    }
    EXPECT_EQ(NumberedTexts("loading_screen#Reload Assets#"), 12);
    // The prefix is shorter than the one above, so a text under any other loading screen name
    // would push the count past 12.
    EXPECT_EQ(KeysBeginningWith("loading_screen#"), 12);
}

TEST(TranslationTableTest, EveryUpgradeCardAndEnemyHasANameOfItsOwn) {
    std::map<std::string, std::string> owners;
    // Enters a name under its key, or fails and reports the key that took it earlier, as emplace
    // leaves an existing entry alone. Absent names count as empty, so a second one collides with
    // the first.
    const auto claim = [&](const std::string& key) {
        const std::string name = Table().value(key, "");
        const auto [earlier, fresh] = owners.emplace(name, key);
        EXPECT_TRUE(fresh) << key << " is also " << earlier->second << ": " << name;
    };
    for (const std::string& hero : Data::PlayableCharacterIDs()) {
        for (const std::string& scene : upgradeScenes) {
            for (int upgrade = 1; upgrade <= NumberedTexts(fmt::format("scenes#{}#{}#", hero, scene));
                 ++upgrade) {
                claim(fmt::format("scenes#{}#{}#{}", hero, scene, upgrade));
            }
        }
    }
    for (const CardData& card : Data::Cards()) {
        claim("cards#" + card.ID + "#name");
    }
    for (const EnemyData& enemy : Data::Enemies()) {
        claim("enemies#" + enemy.ID + "#name");
    }
    // The sum is 325 distinct names. It catches what the loops cannot, such as an upgrade missing
    // at the end of a run, and has to be changed when heroes, upgrades, cards or enemies are
    // added.
    EXPECT_EQ(owners.size(), 8 * 27 + 60 + 49);
}

/// The keys that the code builds from the names of a closed set.
TEST(TranslationTableTest, EveryRiskEventAndEarlyUnlockHasItsTexts) {
    for (const char* kind :
         {"bill", "donation", "fine", "friend_gift", "friend_help", "loan_repayment", "promotion", "tax"}) {
        EXPECT_TRUE(HasText(fmt::format("risk_event_{}_title", kind))) << kind;
        EXPECT_TRUE(HasText(fmt::format("risk_event_{}", kind))) << kind;
    }
    for (const char* kind : {"character", "theme", "expansion"}) {
        EXPECT_TRUE(HasText(fmt::format("card_collection_unlock_early_{}", kind))) << kind;
        EXPECT_TRUE(HasText(fmt::format("card_collection_unlock_early_{}_2", kind))) << kind;
    }
}

/// A key quoted whole in the code, in a call or a choice, has a text. Keys built at run time are met by the
/// scenarios, which fail on any text that was asked for and missing.
TEST(TranslationTableTest, EveryKeyThatTheCodeQuotesHasAText) {
    // The closing quote must follow a letter or digit, so a literal ending in an underscore, to be
    // completed at run time, is not taken for a key.
    const std::regex called(R"re(UFS::Out(?:Alternate)?\("([a-z][a-z0-9_]*[a-z0-9])")re");
    // Needs at least one underscore, so that plain quoted words are not mistaken for keys.
    const std::regex snakeCase(R"re("([a-z][a-z0-9]*(?:_[a-z0-9]+)+)")re");
    // A part of a key that a helper completes, such as Key("review_request").
    const std::regex part(R"re(Key\("[^"]*"\))re");
    std::set<std::string> keys;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(WICKERLORE_SOURCE_DIR)) {
        if (entry.path().extension() != ".cpp") {
            continue;
        }
        std::ifstream source(entry.path());
        for (std::string line; std::getline(source, line);) {
            line = std::regex_replace(line, part, "");
            // Quoted snake case may mean other things elsewhere, so it counts only on lines with
            // one of these two markers. This finds both keys of a choice inside a call, where the
            // first pattern sees only a literal right after the bracket.
            const bool naming =
                line.find("UFS::Out") != std::string::npos || line.find("extID") != std::string::npos;
            for (const std::regex* pattern : {&called, &snakeCase}) {
                if (pattern == &snakeCase && !naming) {
                    continue;
                }
                for (std::sregex_iterator match(line.begin(), line.end(), *pattern), end; match != end;
                     ++match) {
                    if (match->str(1) != "pass_values") {
                        keys.insert(match->str(1));
                    }
                }
            }
        }
    }
    for (const std::string& key : keys) {
        EXPECT_TRUE(HasText(key)) << key;
    }
    // Guards against an empty pass: if the folder or the patterns matched nothing, the loop above
    // would check nothing.
    EXPECT_GT(keys.size(), 100);
}

} // namespace
} // namespace wickerlore
