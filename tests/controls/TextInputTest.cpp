/*
 * Types, pastes, taps and sends keys to text inputs through the stage, then compares their text,
 * their focus and the place of the field they show. The inputs use a font of fixed width, so caret
 * positions and scroll offsets can be worked out by hand. Text and focus are read straight after
 * the input, while the shown field is read after one more frame.
 */
#include "controls/input/TextInput.h"

#include "ControlTest.h"
#include "engine/text/TextField.h"
#include "platform/System.h"
#include "support/engine/TestFonts.h"

namespace controls {
namespace {

using platform::Key;

class TextInputTest : public ControlTest {
protected:
    /// Holds 20 characters a line, which start at x = 4 and are 5 wide.
    std::shared_ptr<TextInput> AddInput(double y, bool multiline = false) {
        auto added = stage.Add<TextInput>();
        added->SetSkin({.multiline = multiline});
        added->SetFormat(
            {.font = engine::BlockFont(), .size = 10, .horizontalAlign = engine::HorizontalAlign::Left});
        // The width of 108 less 4 at each side leaves 100, which holds 20 characters of 5.
        added->SetSize(108, 30);
        added->SetY(y);
        return added;
    }

    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) {
            stage.DispatchKey(key);
        }
    }

    // Lets a frame pass so that pending changes reach the field. It relies on the input's last
    // child being a sprite with the field as its first child; with another structure the casts
    // throw.
    engine::TextField& ShownField(const TextInput& of) {
        harness.Advance();
        const auto& window = dynamic_cast<engine::Sprite&>(*of.Children().back());
        return dynamic_cast<engine::TextField&>(*window.ChildAt(0));
    }

    std::shared_ptr<TextInput> input = AddInput(0);
};

TEST_F(TextInputTest, EditsWholeCharactersAtTheCaret) {
    input->SetText("a€c");
    harness.Advance();
    // (14 - 4) / 5 = 2, so the caret lands behind the euro sign, and Backspace must take all of
    // its bytes.
    harness.Tap({14, 15});
    Press({Key::Backspace});
    stage.DispatchText("é😀");
    // From "aé😀c" with the caret behind the emoji, Left and Delete remove the emoji. Left and
    // Backspace at the start change nothing, nor do Right and Delete at the end.
    Press({Key::Left, Key::Delete, Key::Home, Key::Left, Key::Backspace, Key::End, Key::Right, Key::Delete});
    stage.DispatchText("!");
    EXPECT_EQ(input->Text(), "aéc!");
}

TEST_F(TextInputTest, APasteIsCleanedAndCutToTheLimit) {
    input->SetMaxChars(5);
    input->TakeFocus();
    const int& changed = Count(input->changed);
    stage.Clipboard()->SetText("é\r\nb\tcdefg");
    // Without line break and tab the paste is "ébcdefg", cut to five characters. The second paste
    // finds no room, so it reports no change.
    Press({Key::Paste, Key::Paste});
    EXPECT_EQ(input->Text(), "ébcde");
    EXPECT_EQ(changed, 1);
}

TEST_F(TextInputTest, APasswordNeverReachesTheScreen) {
    input->SetText("sécret");
    input->SetDisplayAsPassword(true);
    // Six dots for six characters, although the text has seven bytes in UTF-8.
    EXPECT_EQ(ShownField(*input).PlainText(), "••••••");
    EXPECT_EQ(input->Text(), "sécret");
}

TEST_F(TextInputTest, TabGoesRoundTheReachableInputsAndATouchElsewhereLeaves) {
    AddInput(40)->SetVisible(false);
    const auto last = AddInput(80);
    const int& focusIn = Count(input->focusIn);
    const int& focusOut = Count(input->focusOut);
    harness.Tap({50, 15});
    // Tab skips the hidden input at 40 and reaches the last one. Enter moves on as well in an
    // input of one line, and from the last it wraps round to the first.
    Press({Key::Tab});
    EXPECT_TRUE(last->HasFocus());
    Press({Key::Enter});
    EXPECT_TRUE(input->HasFocus());
    harness.Tap({300, 300});
    EXPECT_EQ(stage.Focus(), nullptr);
    EXPECT_EQ(focusIn, 2);
    EXPECT_EQ(focusOut, 2);
}

TEST_F(TextInputTest, ALongLineScrollsToTheCaretAndBackWhenLeft) {
    input->TakeFocus();
    stage.DispatchText(std::string(30, 'x'));
    // Thirty characters put the caret at 150. Moved by -51 it shows at 99, just inside the 100
    // visible units.
    EXPECT_EQ(ShownField(*input).X(), -51);
    input->ClearFocus();
    EXPECT_EQ(ShownField(*input).X(), 0);
}

TEST_F(TextInputTest, SeveralLinesTakeEnterScrollAndFollowTheArrows) {
    const auto area = AddInput(100, true);
    area->TakeFocus();
    for (const char* line : {"one", "two", "six"}) {
        stage.DispatchText(line);
        Press({Key::Enter});
    }
    // The last Enter opens a fourth, empty line, and the field moves up by 10 to show it.
    EXPECT_EQ(ShownField(*area).Y(), -10);
    // Up goes to the start of "six", Right passes the "s", Up lands behind the "t" of "two", and
    // Delete takes the "w".
    Press({Key::Up, Key::Right, Key::Up, Key::Delete});
    EXPECT_EQ(area->Text(), "one\nto\nsix\n");
}

TEST_F(TextInputTest, AListenerMayDestroyTheFocusedInput) {
    input->TakeFocus();
    input->changed.Connect([this] { std::exchange(input, nullptr)->Dispose(); });
    stage.DispatchText("x");
    harness.Advance();
    EXPECT_EQ(stage.Focus(), nullptr);
}

} // namespace
} // namespace controls
