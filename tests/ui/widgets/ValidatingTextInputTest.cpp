/*
 * Types into a password input on the hosted screen and checks its colour, masking and placeholder
 * after focus has left it.
 */
#include "ui/widgets/ValidatingTextInput.h"

#include "support/ui/PopUpTest.h"

namespace wickerlore {
namespace {

using ValidatingTextInputTest = PopUpTest;

TEST_F(ValidatingTextInputTest, APasswordIsMaskedAndJudgedButItsPlaceholderIsNot) {
    const auto input = screen.List().Add<ValidatingTextInput>(
        ValidatingTextInput::Properties{.displayAsPassword = true,
                                        .fadedName = "Password",
                                        .validationCheckFunction = Validation::isValidPassword});
    input->SetSize(200, 30);
    // Text is added to what is already there, so calls build on each other. Focus is cleared
    // before the colour is read, because an empty input shows its placeholder then.
    const auto colorAfterTyping = [&](const char* text) {
        input->TakeFocus();
        input->OnText(text);
        input->ClearFocus();
        Wait(frameSeconds);
        return input->Format().color;
    };

    // Grey and not red: the empty password is not judged while the placeholder stands in for it.
    EXPECT_EQ(colorAfterTyping(""), 0xB4B4B4);
    EXPECT_TRUE(Sees("Password"));
    EXPECT_EQ(input->TypedText(), "");

    EXPECT_EQ(colorAfterTyping("xy"), 0xFF0000);
    // "z" completes "xyz", whose three allowed characters are enough, so red turns to black.
    EXPECT_EQ(colorAfterTyping("z"), 0x000000);
    EXPECT_EQ(input->TypedText(), "xyz");
    EXPECT_FALSE(Sees("xyz"));
}

} // namespace
} // namespace wickerlore
