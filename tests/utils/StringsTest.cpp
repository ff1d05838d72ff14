/*
 * Pins the text helpers down with pairs of input and expected output, many of them on either side
 * of the point where the result changes form. The tests share no state, and the one for passwords
 * draws from a fixed seed, so it sees the same words and casings on each run.
 */
#include "utils/Strings.h"

#include "utils/Random.h"

#include <gmock/gmock.h>

#include <array>
#include <set>

namespace wickerlore::Strings {
namespace {

using Example = std::pair<double, const char*>;

TEST(Strings, ReplacingDoesNotLookAtItsOwnOutput) {
    EXPECT_EQ(str_replace("a", "aa", "banana"), "baanaanaa");
    // An empty search text matches nothing, rather than matching between all characters.
    EXPECT_EQ(str_replace("", "x", "abc"), "abc");
    EXPECT_EQ(removeRemainingTextIDVars("a {1} b {} c {x}"), "a  b  c {x}");
    // Removing {12} leaves "{}", which the helper would remove had it stood in the input, as the
    // line above shows. It stays because the result is not scanned again.
    EXPECT_EQ(removeRemainingTextIDVars("{{12}} {3"), "{} {3");
}

TEST(Strings, CutsTexts) {
    EXPECT_EQ(trim(" \t a b\r\n"), "a b");
    EXPECT_EQ(trim("  "), "");
    // Three separators make four fields, with the empty ones kept at both ends.
    EXPECT_THAT(Split("#a##", '#'), testing::ElementsAre("", "a", "", ""));
    // The dots come on top of the limit, so the result is 13 characters long. A text of exactly
    // the limit stays whole.
    EXPECT_EQ(limitString("abcdefghijkl", 10), "abcdefghij...");
    EXPECT_EQ(limitString("abcdefghijkl", 12), "abcdefghijkl");
    EXPECT_EQ(limitString("crème", 3), "crè...") << "characters count, not bytes";
    // The dot before the ending goes too, and a start that does not occur gives an empty text.
    EXPECT_EQ(getSubString("x2/", "png", "images/x2/scenes/book.png"), "scenes/book");
    EXPECT_EQ(getSubString("x4/", "png", "images/x2/scenes/book.png"), "");
}

TEST(Strings, ControlCharactersLeaveAndOtherBytesStay) {
    // U+0085 goes; U+00A0, a lone lead byte and one before a letter are not control characters.
    EXPECT_EQ(WithoutControlCharacters("a\x01\x7F"
                                       "b\xC2\x85"
                                       "c\xC2\xA0\xC2"
                                       "A\xC2"),
              "abc\xC2\xA0\xC2"
              "A\xC2");
}

TEST(Strings, FindsWholeWordsAndForeignLetters) {
    EXPECT_TRUE(containsExactString("Tap Multiplier", " Multiplier"));
    // The first "Tap" runs on into "Tapping", so the search has to go on to the later one.
    EXPECT_TRUE(containsExactString("Tapping Tap", "Tap"));
    EXPECT_FALSE(containsExactString("Tap Multipliers", " Multiplier"));
    EXPECT_TRUE(containsNonEnglishCharacters("crème"));
    EXPECT_FALSE(containsNonEnglishCharacters("~cream\x7F"));
}

TEST(Strings, GroupsDigits) {
    EXPECT_EQ(numberDelimiter(999), "999");
    EXPECT_EQ(numberDelimiter(0.5), "0");
    // Rounding halves away from zero would give -1,235 here, and 1 for the 0.5 above.
    EXPECT_EQ(numberDelimiter(-1234.5), "-1,234");
    EXPECT_EQ(numberDelimiter(1234567.891, {.decimalPrecision = 2}), "1,234,567.89");
    // Rounding to 2.000 carries into the whole part, and the zeros left after the point are
    // dropped.
    EXPECT_EQ(numberDelimiter(1.9996, {.decimalPrecision = 3}), "2");
    EXPECT_EQ(numberDelimiter(1.9994, {.decimalPrecision = 3}), "1.999");
    EXPECT_EQ(numberDelimiter(1234567, {.delimiter = "."}), "1.234.567");
    // Groups are counted from the right, so the short one comes first.
    EXPECT_EQ(numberDelimiter(1234567, {.numCharGroup = 4}), "123,4567");
}

TEST(Strings, VersionsCompareByTheirJoinedParts) {
    // Parts after the first are padded to three digits and joined: 1, 002 and 003 make 1002003. A
    // longer part is not cut, so 1 and 1234 make 11234, and a part that is not a number counts as
    // 000.
    for (const auto& [number, version] : {Example{1002003, "1.2.3"},
                                          {2010, "2.10"},
                                          {1000, "1.0"},
                                          {9009, "0.9.9"},
                                          {11234, "1.1234"},
                                          {1000002, "1.beta.2"},
                                          {0, ""}}) {
        EXPECT_EQ(GetVersionNumberFromString(version), number) << version;
    }
}

TEST(Strings, WritesDurations) {
    // The default format leaves out units that are zero, so zero seconds gives an empty text.
    for (const auto& [seconds, text] : {Example{0, ""},
                                        {7200, "2 Hours"},
                                        {3661, "1 Hour, 1 Minute, 1 Second"},
                                        {90061, "1 Day, 1 Hour, 1 Minute, 1 Second"}}) {
        EXPECT_EQ(TimeString(seconds), text);
    }
    // A countdown starts at its largest unit that is not zero and then writes all the smaller
    // ones, so 3600 still shows its minutes and seconds.
    for (const auto& [seconds, text] : {Example{0, "00 Seconds"},
                                        {5, "05 Seconds"},
                                        {59, "59 Seconds"},
                                        {3600, "01 Hour, 00 Minutes, 00 Seconds"},
                                        {90000, "01 Day, 01 Hour, 00 Minutes, 00 Seconds"}}) {
        EXPECT_EQ(TimeString(seconds, TimeFormat::Countdown), text);
    }
    for (const auto& [seconds, text] : {Example{0, "0 Seconds"},
                                        {61, "1 Minute, 1 Second"},
                                        {86400, "1 Day, 0 Hours, 0 Minutes, 0 Seconds"},
                                        {86400 * 2e6, "2 Million Days, 0 Hours, 0 Minutes, 0 Seconds"}}) {
        EXPECT_EQ(TimeString(seconds, TimeFormat::StrictCountdown), text);
    }
    // Below a minute the seconds stand bare, and hours do not turn into days: 360000 seconds are
    // 100 hours.
    for (const auto& [seconds, text] :
         {Example{0, "0"}, {5, "5"}, {125, "02:05"}, {3725, "01:02:05"}, {360000, "100:00:00"}}) {
        EXPECT_EQ(convertToHHMMSS(seconds), text);
    }
}

TEST(Strings, WritesAges) {
    // The limits of 60 seconds, 60 minutes and 24 hours still belong to the smaller unit, while
    // seven full days already count as over a week. Minutes are rounded, so 90 seconds give 2, but
    // days are cut: 130000 seconds are 1.5 days and give 1.
    const Example cases[]{
        {1, "1 second ago"},   {60, "60 seconds ago"},   {61, "1 minute ago"},        {89, "1 minute ago"},
        {90, "2 minutes ago"}, {3600, "60 minutes ago"}, {3601, "1 hour ago"},        {86400, "24 hours ago"},
        {130000, "1 day ago"}, {172800, "2 days ago"},   {604800, "Over a week ago"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(SecondsMinutesHoursAgo(seconds), text);
    }
}

TEST(Strings, APasswordIsTwoWordsWithThreeDigitsAtOneEnd) {
    constexpr std::array<std::string_view, 2> words{"Brave", "Calm"};
    Random random(3);
    std::set<bool> digitsFirst;
    std::set<std::string> casings;
    for (int i = 0; i < 50; ++i) {
        const std::string password = GenerateReadablePassword(random, words, PasswordCasing::AsListed);
        ASSERT_THAT(password, testing::MatchesRegex("[0-9]{3}(Brave|Calm){2}|(Brave|Calm){2}[0-9]{3}"));
        // Digits come before letters in ASCII, so this tells whether the password starts with its
        // digits.
        digitsFirst.insert(password.front() <= '9');
        casings.insert(randomCaseEachLetter(random, "aB"));
    }
    // Both values must have turned up, which shows that the digits can stand at either end.
    EXPECT_EQ(digitsFirst.size(), 2U);
    EXPECT_THAT(casings, testing::UnorderedElementsAre("ab", "aB", "Ab", "AB"));
}

} // namespace
} // namespace wickerlore::Strings
