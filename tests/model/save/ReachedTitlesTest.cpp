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

} // namespace
} // namespace wickerlore
