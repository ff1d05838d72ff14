/*
 * Checks the names of very large numbers in both directions: amounts to words, milestones to
 * titles, and titles back to their index. A number is a value times ten to the power of an offset,
 * which lets it go far beyond the range of a double. Names run up to milestone 999999, and all
 * that lies above shares one name.
 */
#include "utils/WordNumbers.h"

#include "utils/ConwayWechslerSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace wickerlore::WordNumbers {
namespace {

using ConwayWechslerSystem::Generate;
using Limits = std::numeric_limits<double>;

// An offset of 306 makes 1 into 10^306, which is milestone 306 / 3 - 1 = 101, Uncentillion.
TEST(WordNumbers, NamesAmountsFromAMillionUp) {
    const struct {
        double value;
        double offset;
        const char* text;
    } cases[]{
        {0, 0, "0"},
        {1500.5, 0, "1,500"},
        {999999, 0, "999,999"},
        {-2000000, 0, "-2,000,000"},
        {1000000, 0, "1 Million"},
        {1234567, 0, "1.235 Million"},
        {1999400, 0, "1.999 Million"},
        {1999600, 0, "2 Million"},
        {999999999, 0, "1,000 Million"},
        {2.5e15, 0, "2.5 Quadrillion"},
        {1, 306, "1 Uncentillion"},
        {2500, 306, "2.5 Duocentillion"},
        {5e284, 2999718, "500 Novenonagintanongentillinovenonagintanongentillion"},
        {2e285, 2999718, "2 Infinitillion"},
        {1, 3000024, "1 Infinitillion"},
        {Limits::infinity(), 0, "179.769 Uncentillion"},
        {Limits::quiet_NaN(), 0, "0"},
        {7, Limits::quiet_NaN(), "7"},
        {7, Limits::infinity(), "7 Infinitillion"},
    };
    for (const auto& example : cases) {
        EXPECT_EQ(getWordNumbers(example.value, {.valueOffset = example.offset}), example.text);
    }
    EXPECT_EQ(getWordNumbers(1500.5, {.decimalPlacesForLowNumbers = 2}), "1,500.5");
    // The four letters do not include the dots.
    EXPECT_EQ(getWordNumbers(2e15, {.wordNameMaxLength = 4}), "2 Quad...");
}

TEST(WordNumbers, GivesPowersAndTitles) {
    EXPECT_EQ(getPowerOf(5), 0);
    EXPECT_EQ(getPowerOf(1234567), 6);
    EXPECT_EQ(getPowerOf(1, 306), 306);
    EXPECT_EQ(getPowerOf(1, 3000024), 3000024);
    EXPECT_EQ(getXAire(999999), std::nullopt);
    EXPECT_EQ(getXAire(1234567), "Millionaire");
    EXPECT_EQ(getXAire(1, 306), "Uncentillionaire");
    EXPECT_EQ(getXAire(1, 3000024), "Infinitillionaire");
}

TEST(WordNumbers, EveryTitleIsFoundAgainByItsName) {
    // Every title that a hero can keep, and so no two of them share a name.
    for (double index = 1; index < 1'000'000; ++index) {
        // Milestone n stands for 10^(3n + 3), so index 1 gives the power 6, a million. That is the
        // lowest power with a title, which is why the loop starts at 1 and can dereference the
        // result. It ends before 1,000,000, from where titles repeat.
        ASSERT_EQ(getXAireIndex(*getXAire(1, 3 * index + 3)), index);
    }
    EXPECT_EQ(getXAireIndex("Infinitillionaire"), 1'000'000);
    // Nillionaire would be milestone 0, which has no title, and Nillimillionaire would be a second
    // spelling of 1. Case and surrounding spaces must match exactly.
    for (const char* text :
         {"", "aire", "illionaire", "Nillionaire", "Millionair", "millionaire", "MIllionaire", "Million",
          "Millionaireaire", "Nillimillionaire", "Millinillionaire ", "Piggybank"}) {
        EXPECT_EQ(getXAireIndex(text), std::nullopt) << text;
    }
    EXPECT_EQ(getXAireIndex("Millinillionaire"), 1000);
}

// Prefixes change their last letter to suit what follows: six is "se" before deci, "ses" before
// viginti and "sex" before octoginti. From 1000 on, the index is split into groups of three
// digits, so 2003 joins Billi and Trillion.
TEST(ConwayWechslerSystem, JoinsPrefixesByTheirMarks) {
    const std::pair<int, const char*> cases[]{
        {0, "Nillion"},
        {1, "Million"},
        {9, "Nonillion"},
        {10, "Decillion"},
        {15, "Quindecillion"},
        {16, "Sedecillion"},
        {17, "Septendecillion"},
        {19, "Novendecillion"},
        {20, "Vigintillion"},
        {23, "Tresvigintillion"},
        {26, "Sesvigintillion"},
        {27, "Septemvigintillion"},
        {29, "Novemvigintillion"},
        {63, "Tresexagintillion"},
        {66, "Sesexagintillion"},
        {86, "Sexoctogintillion"},
        {87, "Septemoctogintillion"},
        {93, "Trenonagintillion"},
        {97, "Septenonagintillion"},
        {100, "Centillion"},
        {101, "Uncentillion"},
        {103, "Trescentillion"},
        {106, "Sexcentillion"},
        {107, "Septencentillion"},
        {110, "Decicentillion"},
        {120, "Viginticentillion"},
        {130, "Trigintacentillion"},
        {200, "Ducentillion"},
        {306, "Sestrecentillion"},
        {600, "Sescentillion"},
        {800, "Octingentillion"},
        {999, "Novenonagintanongentillion"},
        {1000, "Millinillion"},
        {1001, "Millimillion"},
        {2003, "Billitrillion"},
        {999999, "Novenonagintanongentillinovenonagintanongentillion"},
        {1000000, "Infinitillion"},
    };
    for (const auto& [index, name] : cases) {
        // Generate counts powers from a thousand upward, so 3 means 10^6. The two powers after a
        // milestone keep its name.
        EXPECT_EQ(Generate(3.0 * index), name);
        EXPECT_EQ(Generate(3.0 * index + 2), name);
    }
    // A negative power returns this message as if it were a name.
    EXPECT_EQ(Generate(-1), "Please enter a powerof of at least 0");
    EXPECT_EQ(ConwayWechslerSystem::GenerateList(2, 0), "'Nillion','Million'");
}

TEST(ConwayWechslerSystem, NoTwoMilestonesShareAName) {
    // Enough to cover the plain names below 1000 and the first two thousands of joined ones.
    constexpr std::size_t count = 3000;
    std::set<std::string> names;
    for (std::size_t index = 0; index < count; ++index) {
        names.insert(Generate(3.0 * static_cast<double>(index)));
    }
    EXPECT_EQ(names.size(), count);
}

} // namespace
} // namespace wickerlore::WordNumbers
