/*
 * Checks the way from raw bytes to styled text: UTF-8 decoding first, then markup that gives each
 * character its colour and size. Broken input is never an error in either step; it turns into
 * replacement characters or stays as literal text.
 */
#include "engine/text/Markup.h"

#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, RoundTripsEverySequenceLength) {
    // The first and last codes of each length from one to four bytes, where a wrong limit would
    // show.
    const std::u32string codes = U"a\u007F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(codes)), codes);
    EXPECT_EQ(EncodeUtf8(U"é€😀"), "é€😀");
}

TEST(Utf8, ReplacesEachByteOfABrokenSequenceAndKeepsWhatFollows) {
    // Each undecodable byte gives one U+FFFD. The z is no hex digit, so it also ends the escape
    // before it.
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"\x80z", U"\uFFFDz"},                             // stray trail byte
        {"\xE2\x82z", U"\uFFFD\uFFFDz"},                   // interrupted
        {"z\xF0\x9F", U"z\uFFFD\uFFFD"},                   // cut off
        {"\xC0\xBC", U"\uFFFD\uFFFD"},                     // overlong "<"
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond Unicode
        {"\xFFz", U"\uFFFDz"},
    };
    for (const auto& [bytes, expected] : cases) {
        EXPECT_EQ(DecodeUtf8(bytes), expected);
    }
}

TEST(Markup, FontTagsNestAndRestoreTheOuterStyle) {
    // A short colour is read as a plain number, so #DBFF is 0x00DBFF. Signed sizes add to the
    // enclosing one: 10 + 5 = 15, then 15 - 2 = 13.
    const StyledText text =
        ParseMarkup("a<FONT COLOR=\"#DBFF\" SIZE='+5'>b<font size=-2>c</font>d</FONT>e", 10);
    ASSERT_EQ(ToPlainText(text), "abcde");
    const std::pair<std::optional<Rgb>, double> expected[] = {
        {std::nullopt, 10}, {0x00DBFF, 15}, {0x00DBFF, 13}, {0x00DBFF, 15}, {std::nullopt, 10}};
    for (std::size_t index = 0; index < text.size(); ++index) {
        EXPECT_EQ(std::pair(text[index].color, text[index].size), expected[index]) << index;
    }
}

TEST(Markup, ReadsBreaksAndEntities) {
    // Entities are decoded once: &amp;amp; stops at &amp;, and a decoded <br> stays text.
    EXPECT_EQ(ToPlainText(ParseMarkup("a<br>b<BR/>c<br />d\r\n&lt;br&gt; &amp;amp;", 10)),
              "a\nb\nc\nd\n<br> &amp;");
}

TEST(Markup, AnythingBrokenStaysInTheText) {
    for (const std::string_view text :
         {"1 < 2 > 0", "<", "a<font", "</font>", "<bribe>", "<b>x</b>", "R&D &", "<font color=\"#12>x",
          "<font color=red>x", "<font color=#1234567>x", "<font size=>x", "<font size=99999999999>x", "<>"}) {
        EXPECT_EQ(ToPlainText(ParseMarkup(text, 10)), text);
    }
    // Reading resumes right after the first bracket, so the tag behind it still counts.
    EXPECT_EQ(ToPlainText(ParseMarkup("<<br>", 10)), "<\n");
}

TEST(Markup, SizesStayDrawable) {
    EXPECT_GT(ParseMarkup("<font size=-50>x", 10).at(0).size, 0);
    EXPECT_LT(ParseMarkup("<font size=4000000>x", 10).at(0).size, 1000);
}

} // namespace
} // namespace engine
