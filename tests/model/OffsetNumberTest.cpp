/*
 * Checks a number kept as a base value and an offset of powers of ten, by restoring fields,
 * assigning a value and comparing the saved fields. Reaching 1e306 turns the base into 1 and adds
 * 306 to the offset, until the offset stands at 3000024. The naming functions then read the same
 * number.
 */
#include "model/OffsetNumber.h"

#include <gtest/gtest.h>

#include <limits>

namespace wickerlore {
namespace {

using Fields = OffsetNumber::Fields;
using Limits = std::numeric_limits<double>;

TEST(OffsetNumber, KeepsItsValueInRange) {
    // Fields are the base, the offset and two flags. A step raises the first flag, but the step
    // that reaches the top offset, 2999718 + 306, raises the second instead.
    const struct {
        const char* rule;
        Fields before;
        double assigned;
        Fields after;
    } cases[]{
        {"a fraction stays", {}, 0.5, {0.5}},
        {"never below 0", {5}, -3, {0}},
        {"never below 1 with an offset", {5, 306}, -3, {1, 306}},
        {"no fraction with an offset", {5, 306}, 0.25, {1, 306}},
        {"just under the limit", {}, 9.99e305, {9.99e305}},
        {"at the limit", {}, 1e306, {1, 306, true}},
        {"the excess is dropped", {}, 5e306, {1, 306, true}},
        {"infinity is one step", {5, 612}, Limits::infinity(), {1, 918, true}},
        {"NaN loses nothing", {5, 306}, Limits::quiet_NaN(), {5, 306}},
        {"the last step", {5, 2999718}, 1e306, {1, 3000024, false, true}},
        {"at the top nothing changes", {1, 3000024}, 42, {1, 3000024}},
        {"at the top an overflow raises the flag again", {1, 3000024}, 1e306, {1, 3000024, false, true}},
    };
    for (const auto& example : cases) {
        OffsetNumber number = OffsetNumber::Restore(example.before);
        number.SetValue(example.assigned);
        EXPECT_EQ(number.SavedFields(), example.after) << example.rule;
    }
}

TEST(OffsetNumber, ARestoredValueMeetsTheRulesOnlyWhenItChanges) {
    OffsetNumber number = OffsetNumber::Restore({.baseValue = 2e306});
    EXPECT_EQ(number.Value(), 2e306);

    // Adding 1 to 2e306 gives the same double, so it is the assignment that applies the limit, not
    // a change in size.
    number.SetValue(number.Value() + 1);
    EXPECT_EQ(WordNumbers::getWordNumbers(number), "1 Uncentillion");
    EXPECT_EQ(WordNumbers::getPowerOf(number), 306);
    EXPECT_EQ(WordNumbers::getXAire(number), "Uncentillionaire");
}

} // namespace
} // namespace wickerlore
