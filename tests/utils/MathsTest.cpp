/*
 * Checks rounding, saturating conversion, number text and random draws at the values where simpler
 * arithmetic goes wrong. The random tests use either a fixed seed or a source that returns one
 * chosen fraction, so a failure repeats on the next run.
 */
#include "utils/Maths.h"

#include "utils/Random.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>
#include <map>

namespace wickerlore::Maths {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

/// A source whose every number is `fraction`.
Random Always(double fraction) {
    // The fraction must stay below 1, since 2^64 does not fit the integer.
    return Random([fraction] { return static_cast<std::uint64_t>(std::ldexp(fraction, 64)); });
}

TEST(Maths, HalvesRoundUpward) {
    EXPECT_EQ(Round(2.5), 3);
    EXPECT_EQ(Round(-2.5), -2);
    // Adding 0.5 and taking the floor would give 1 here, because the sum itself rounds up to 1.
    // The next value, 2^52 + 1, would likewise come out one too high.
    EXPECT_EQ(Round(0.49999999999999994), 0);
    EXPECT_EQ(Round(4503599627370497), 4503599627370497);
    EXPECT_EQ(round2Decimal(2.345, 1), 2.3);
    EXPECT_EQ(round2Decimal(2.35, 1), 2.4);
    EXPECT_EQ(round2Decimal(-2.5, 0), -2);
    EXPECT_EQ(round2Decimal(9e305, 3), 9e305) << "scaling must not overflow";
}

TEST(Maths, ConversionsToIntegersSaturate) {
    EXPECT_EQ(ToInt(-2.9), -2);
    EXPECT_EQ(ToInt(notANumber), 0);
    EXPECT_EQ(ToInt(1e306), std::numeric_limits<int>::max());
    // This is 2^63, one more than the largest 64-bit integer.
    EXPECT_EQ(ToInt64(9223372036854775808.0), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(ToInt64(-infinity), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(ToIndex(-1), 0U);
}

TEST(Maths, NumberTextIsTheShortestThatReadsBack) {
    const std::pair<double, const char*> cases[]{
        {0, "0"},
        {-0.0, "0"},
        {5, "5"},
        {-0.85, "-0.85"},
        {1700000000, "1700000000"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1.5e306, "1.5e+306"},
        {0.000001, "0.000001"},
        {1e-7, "1e-7"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(NumberText(number), text);
        EXPECT_EQ(ParseNumber(text), number);
    }
    // The double nearest to 1e23 is 99999999999999991611392, so writing out its exact digits would
    // not pass.
    EXPECT_EQ(PlainNumberText(1e23), "1" + std::string(23, '0'));
}

TEST(Maths, ParseNumberTakesOnlyAWholeFiniteNumber) {
    EXPECT_EQ(ParseNumber(" +12.5\n"), 12.5);
    for (const char* text : {"", " ", "12abc", "1 2", "+-1", "inf", "nan", "1e999", "0x10"}) {
        EXPECT_EQ(ParseNumber(text), std::nullopt) << text;
    }
}

TEST(Random, ASeedGivesTheSameNumbersEverywhere) {
    Random random(5489);
    EXPECT_EQ(random.Next(), std::ldexp(14514284786278117030ULL >> 11U, -53));
    // The largest source value, shifted right by 11, leaves 2^53 - 1, which a double holds
    // exactly. Dividing all 64 bits by 2^64 would round up to 1.
    EXPECT_LT(Random([] { return ~std::uint64_t{0}; }).Next(), 1);
}

TEST(Maths, RandomNumbersCoverTheirRangeEvenly) {
    Random random(1);
    std::map<double, int> counts;
    for (int i = 0; i < 4000; ++i) {
        ++counts[RandomNumberBetween(random, -1, 2)];
    }
    using testing::Pair;
    // Four values share 4000 draws, about 1000 apiece. Rounding a draw over the span of 3 would
    // give -1 and 2 half shares, about 667, and fail.
    const auto aboutAQuarter = testing::AllOf(testing::Gt(900), testing::Lt(1100));
    EXPECT_THAT(counts, testing::ElementsAre(Pair(-1, aboutAQuarter), Pair(0, aboutAQuarter),
                                             Pair(1, aboutAQuarter), Pair(2, aboutAQuarter)));

    Random fixed = Always(0.333);
    // 0.333 of the way from 0.5 to 1 is 0.6665, which two decimals make 0.67.
    EXPECT_EQ(RandomNumberBetween(fixed, 0.5, 1, 2), 0.67);
}

TEST(Maths, AChanceWinsItsOwnRollAndAllBelow) {
    for (const auto& [chance, winningRolls] :
         {std::pair{50, 51}, {1, 2}, {0, 0}, {100, 101}, {150, 101}, {-5, 0}}) {
        int wins = 0;
        for (int roll = 0; roll <= 100; ++roll) {
            // Aims at the middle of one of 101 equal slices, so that a small error cannot move the
            // roll. A chance of 50 wins on 0 to 50, which is 51 rolls, yet a chance of 0 does not
            // win on 0.
            Random random = Always((roll + 0.5) / 101);
            wins += ChanceRoll(random, chance) ? 1 : 0;
        }
        EXPECT_EQ(wins, winningRolls) << chance;
    }
}

TEST(Maths, UniqueRandomNumbersNeverKeepTheirPlace) {
    Random random(2);
    for (int i = 0; i < 200; ++i) {
        // Asking for 99 numbers from a range of five yields just the five. Only 44 of their 120
        // orders leave no number in its own place, so 200 rounds would expose a plain shuffle.
        const auto numbers = GetUniqueRandomNumbersBetween(random, 99, 1, 5);
        ASSERT_THAT(numbers, testing::UnorderedElementsAre(1, 2, 3, 4, 5));
        for (std::size_t place = 0; place < numbers.size(); ++place) {
            ASSERT_NE(numbers[place], static_cast<int>(place) + 1);
        }
    }
}

} // namespace
} // namespace wickerlore::Maths
