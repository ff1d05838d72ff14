/*
 * Tests how toggle buttons select, deselect and report clicks when they share a list on the hosted
 * screen. The fixture gives its buttons callbacks that append to one log, so a string such as
 * "RR!P" records which clicks were accepted, and in what order. Selecting one button can deselect
 * others of its kind in the list, so the order in which buttons are added and selected matters.
 */
#include "core/App.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "support/ui/PopUpTest.h"
#include "ui/widgets/buttons/ExpansionsToggleButton.h"
#include "ui/widgets/buttons/MediumToggleButton.h"
#include "ui/widgets/buttons/TopToggleButton.h"

namespace wickerlore {
namespace {

class ButtonsTest : public PopUpTest {
protected:
    // The ID doubles as the caption, so a tab can be tapped by the name that it writes to the log.
    std::shared_ptr<MediumToggleButton> AddTab(const char* id) {
        return screen.List().Add<MediumToggleButton>(MediumToggleButton::Settings{
            .ID = id, .icon = "icons/small/treasures", .text = id, .onClickFunction = [this](TabButton& tab) {
                log += tab.ID();
            }});
    }

    // Replaces both callbacks in the given settings: an accepted click logs the ID, a click on a
    // disabled button logs "!".
    std::shared_ptr<TopToggleButton> AddTopButton(TopToggleButton::Settings settings) {
        settings.onClickFunction = [this](TopToggleButton& button) { log += button.ID(); };
        settings.lockedOnClickFunction = [this] { log += "!"; };
        return screen.List().Add<TopToggleButton>(std::move(settings));
    }

    std::string log;
};

TEST_F(ButtonsTest, ALoneTabTogglesAndOneOfARowStaysSelected) {
    const auto stranger = screen.List().Add<ExpansionsToggleButton>(
        ExpansionsToggleButton::Settings{.icon = "icons/expansions/base-set"});
    stranger->SelectThis(false);

    const auto first = AddTab("A");
    // Passing false selects without running the click function, so this call leaves no letter in
    // the log.
    first->SelectThis(false);
    EXPECT_EQ(first->Skin().picture->Color(), App::CurrentTheme().lightestColor);
    TapOn("A");
    // The tab is alone of its kind, so the tap switches it off and its picture goes from the
    // lightest colour back to the base colour.
    EXPECT_EQ(first->Skin().picture->Color(), App::CurrentTheme().baseColor);

    const auto second = AddTab("B");
    first->SelectThis();
    second->SelectThis();
    second->SelectThis();
    // The tap and the plain selection of A, then B selected twice. With two tabs in the row the
    // repeat no longer switches B off.
    EXPECT_EQ(log, "AABB");
    // The stranger is in the same list but of another kind, so it neither loses its selection nor
    // counts as A's neighbour.
    EXPECT_TRUE(!first->IsSelected() && second->IsSelected() && stranger->IsSelected());

    const auto& caption = dynamic_cast<engine::TextField&>(*second->Children().back());
    EXPECT_EQ(caption.Format().color, App::CurrentTheme().darkColor);
}

TEST_F(ButtonsTest, ATopButtonAnswersByWhetherItIsEnabledAndSelected) {
    const auto repeatable = AddTopButton({.ID = "R", .canBeActivatedWhenButtonSelected = true});
    const auto plain =
        AddTopButton({.ID = "P", .icon = "icons/medium/settings", .alreadySelectedMessage = "Already"});
    // Allowed to be activated while selected, so both calls reach the callback and log "RR".
    repeatable->SelectThis();
    repeatable->SelectThis();

    plain->SetEnabled(false);
    TapOn("icons/medium/settings");
    // A click on a disabled button must not take the selection away from its neighbour.
    EXPECT_TRUE(repeatable->IsSelected());

    plain->SetEnabled(true);
    TapOn("icons/medium/settings");
    // P is selected now and not repeatable: the second tap shows its message and logs nothing.
    TapOn("icons/medium/settings");
    EXPECT_EQ(log, "RR!P");
    EXPECT_FALSE(repeatable->IsSelected());
    EXPECT_TRUE(Sees("Already"));
}

} // namespace
} // namespace wickerlore
