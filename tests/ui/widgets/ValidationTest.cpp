/*
 * Fixes which texts the validation functions accept, with examples on both sides of each limit.
 */
#include "ui/widgets/Validation.h"

#include <gtest/gtest.h>

namespace wickerlore::Validation {
namespace {

TEST(Validation, EmailNeedsALowerCaseAddressSomewhereInTheText) {
    for (const char* text : {"  a@b.cd ", "Tommy@book.org", "a_1@x-y.z.museum", "@@a@b.cd", "a@..cd"}) {
        EXPECT_TRUE(isValidEmail(text)) << text;
    }
    for (const char* text : {"", "a@Book.org", "a@b.c", "@b.cd", "A@b.cd", "a@.cd", "a@b_c.de", "a@b.c1"}) {
        EXPECT_FALSE(isValidEmail(text)) << text;
    }
}

TEST(Validation, PasswordsAndMessagesNeedARunOfAllowedCharacters) {
    EXPECT_TRUE(isValidPassword("abcdefghijklmnopqrstuvwxy"));
    // B, the backslash and the quote form the run of three; "~" breaks a run, as in the last
    // password below.
    EXPECT_TRUE(isValidPassword("a~B\\\"~"));
    EXPECT_FALSE(isValidPassword("  ab  "));
    EXPECT_FALSE(isValidPassword("ab~cd.ef"));

    EXPECT_TRUE(isValidMessage("hi yo"));
    EXPECT_FALSE(isValidMessage("nice"));

    EXPECT_TRUE(isValidSearchString("a"));
    EXPECT_FALSE(isValidSearchString("   "));
}

} // namespace
} // namespace wickerlore::Validation
