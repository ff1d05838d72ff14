/*
 * Checks the set of reached titles, which is kept as sorted, separate ranges of whole numbers.
 * Insert and Restore lead to the same form, one from single numbers and the other from stored
 * ranges in any state, and IsSound tells whether a stored list needs more than sorting and
 * joining.
 */
#include "model/save/ReachedTitles.h"

#include <gmock/gmock.h>

#include <vector>

namespace wickerlore {
namespace {

using Range = ReachedTitles::Range;

TEST(ReachedTitles, NeighboursJoinIntoOneRangeAndEachTitleCountsOnce) {
    const struct {
        std::vector<double> inserted;
        std::vector<Range> ranges;
    } cases[]{
        {{}, {}},
        {{1, 2, 3}, {{1, 3}}},
        {{3, 1, 2}, {{1, 3}}},
        {{5, 1, 3}, {{1, 1}, {3, 3}, {5, 5}}},
        {{5, 1, 3, 2}, {{1, 3}, {5, 5}}},
        {{5, 1, 3, 2, 4}, {{1, 5}}},
        {{10, 20, 15, 2, 2, 19, 11}, {{2, 2}, {10, 11}, {15, 15}, {19, 20}}},
        // A fraction, from an offset that no overflow reached, is the title of its whole part.
        {{4.7, 4}, {{4, 4}}},
        // Every index from a million up is the one title "Infinitillionaire".
        {{1'000'003, 1'000'000}, {{1'000'000, 1'000'000}}},
    };
    for (const auto& [inserted, ranges] : cases) {
        ReachedTitles titles;
        std::size_t added = 0;
        for (const double index : inserted) {
            added += titles.Insert(index) ? 1 : 0;
        }
        EXPECT_EQ(titles.Ranges(), ranges) << testing::PrintToString(inserted);
        // For 10, 20, 15, 2, 2, 19, 11 the second 2 adds nothing, so six of the seven inserts
        // count, and the ranges hold 1 + 2 + 1 + 2 titles.
        EXPECT_EQ(titles.Count(), added) << "only what was new was added";
        for (const double index : inserted) {
            EXPECT_TRUE(titles.Contains(index)) << index;
        }
    }
}

TEST(ReachedTitles, HoldsOnlyWhatWasInsertedUntilCleared) {
    ReachedTitles titles;
    for (const double index : {2, 3, 7}) {
        titles.Insert(index);
    }
    for (const double index : {0, 1, 4, 6, 8, 999'999, 1'000'000}) {
        EXPECT_FALSE(titles.Contains(index)) << index;
    }
    titles.Clear();
    EXPECT_EQ(titles.Count(), 0);
    EXPECT_FALSE(titles.Contains(2));
}

TEST(ReachedTitles, RestoredTitlesAreSoundAtOnce) {
    // The doubled 5 merges, the backward 3-1 is dropped rather than turned round, 0-1 loses its 0
    // and joins 2, and the last range is cut at 999,999. That leaves 2 + 1 + 2 + 2 = 7 titles.
    const std::vector<Range> stored{{5, 5}, {5, 5}, {3, 1}, {8, 9}, {2, 2}, {0, 1}, {999'998, 1e300}};
    ReachedTitles titles = ReachedTitles::Restore(stored);
    EXPECT_EQ(titles.Ranges(), (std::vector<Range>{{1, 2}, {5, 5}, {8, 9}, {999'998, 999'999}}));
    EXPECT_EQ(titles.Count(), 7U);
    EXPECT_TRUE(titles.Contains(5));
    EXPECT_FALSE(titles.Contains(3));
    EXPECT_FALSE(titles.Insert(5));
    // 3 extends 1-2 to 1-3; 4 is still missing, so 5 stays a range of its own.
    EXPECT_TRUE(titles.Insert(3));
    EXPECT_EQ(titles.Ranges(), (std::vector<Range>{{1, 3}, {5, 5}, {8, 9}, {999'998, 999'999}}));
    EXPECT_EQ(titles.Count(), 8U);
}

TEST(ReachedTitles, OnlyOrderAndFormMayChangeInASoundList) {
    // Unsorted or unjoined neighbours are sound, since mending them loses nothing. A title held
    // twice, a backward range, a fraction or an end outside 1 to 999,999 is not.
    const struct {
        std::vector<Range> ranges;
        bool isSound;
    } cases[]{
        {{}, true},
        {{{3, 3}, {1, 2}, {7, 9}}, true},
        {{{1, 1}, {2, 2}}, true},
        {{{1, 999'999}}, true},
        {{{1, 2}, {2, 1}}, false},
        {{{5, 5}, {5, 5}, {3, 1}}, false},
        {{{1, 3}, {3, 4}}, false},
        {{{0, 2}}, false},
        {{{2.5, 3}}, false},
        {{{999'999, 1'000'000}}, false},
    };
    for (const auto& [ranges, isSound] : cases) {
        EXPECT_EQ(ReachedTitles::IsSound(ranges), isSound) << testing::PrintToString(ranges);
    }
}

} // namespace
} // namespace wickerlore
