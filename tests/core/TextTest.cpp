#include "core/Debug.h"
#include "core/TranslationTables.h"
#include "core/UFS.h"
#include "support/play/Driver.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wickerlore::play {
namespace {

using testing::ElementsAre;

TEST(TranslationTables, SpreadTheKeysAndIgnoreThoseThatLeadNowhere) {
    const TranslationTables tables = ReadTranslationTables({{"hello", "Hello, {appName}!"},
                                                            {"app#name", "Book"},
                                                            {"tutorials#Game#3", "third"},
                                                            {"tutorials#Game#1", "first"},
                                                            {"tutorials#Game#0", "none"},
                                                            {"tutorials#Game#99999999999", "none"},
                                                            {"tutorials#Game", "none"},
                                                            {"cards#nobody#name", "none"},
                                                            {"count", 5}});
    EXPECT_THAT(tables.userFacingStrings, ElementsAre(testing::Pair("hello", "Hello, Book!")));
    EXPECT_THAT(tables.tutorials.at("Game"), ElementsAre("first", "", "third"));
    EXPECT_TRUE(tables.cards.empty());
    EXPECT_EQ(tables.scenes.at("NHd69eSI").at("Battles").size(), 5);
}

TEST(UFS, FillsPlaceholdersInOrderAndDropsTheRest) {
    Driver driver;
    driver.Wait(0.1);
    EXPECT_EQ(UFS::Out("battle_reward", {"{2}", 0.5}), "Defeat 0.5 and win 0.5!");
    EXPECT_EQ(UFS::Out("battle_reward", {5}), "Defeat 5 and win !");
    EXPECT_EQ(UFS::OutAlternate(UFS::passValues, {"a", "b"}), "b");
    EXPECT_EQ(UFS::OutAlternate("battle_fight"), "");
    EXPECT_EQ(UFS::Out("no_such_key"), "");
    EXPECT_THAT(UFS::MissingTexts(), ElementsAre("no_such_key"));
    EXPECT_EQ(App::Highlight("x", 0x00DBFF, "+5"), R"(<FONT COLOR="#DBFF" SIZE="+5">x</FONT>)");
}

TEST(UFS, AMissingTextIsAFaultInModeDebug) {
    Driver driver({.mode = "Debug"});
    driver.Wait(0.1);
    EXPECT_THROW(std::ignore = UFS::Out("no_such_key"), Debug::Fault);
}

} // namespace
} // namespace wickerlore::play
