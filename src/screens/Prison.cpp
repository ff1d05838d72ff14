/*
 * Counts the player's sentence down once a second and offers a fine as the quicker way out. Both
 * ways end in FreeFromPrison, which clears the sentence, saves, and hands control back to the top
 * buttons. The remaining time lives in the player's data rather than in the screen, so the text,
 * the fine and the countdown all read the same value.
 */
#include "screens/Prison.h"

#include "core/AppState.h"
#include "core/Sounds.h"
#include "core/timing/Clock.h"
#include "engine/text/TextField.h"
#include "model/formulas/Fines.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/IdleIncome.h"
#include "screens/main/CharacterSelection.h"
#include "screens/main/Main.h"
#include "screens/main/TopButtons.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/widgets/buttons/TopToggleButton.h"
#include "utils/Strings.h"

#include <algorithm>

namespace wickerlore {
namespace {

// Returns a reference, so assigning to it changes the player's data itself. The unit is seconds,
// as each tick takes off 1.
double& Sentence() {
    return UserData::User().appVars.prisonTime;
}

std::string CountdownText() {
    return UFS::Out("prison_explanation", {Strings::TimeString(Sentence(), Strings::TimeFormat::Countdown)});
}

// A row whose only effect is to show its answer in a pop-up; the sentence stays as it is.
ChoiceButtonObject Question(std::string textID, std::string answer) {
    return {.textID = std::move(textID),
            .icon = "icons/medium/chat",
            .onClickFunction = [reply = std::move(answer)] { PopUps::PrisonPopUp(reply); }};
}

} // namespace

void Prison::Load(const std::optional<ScreenSettings>& /*settings*/) {
    BeginHeading("scenes/other/prison", "prison");
    _explanationTextField = AddTextLine(CountdownText());
    AddTextLine(UFS::Out("you_currently_have") + ":");
    AddBalanceLine(Currency::Gems);
    AddTabs("Officer", "icons/small/officer");
    Open();
    // Registered after the text field exists, because each tick writes to it.
    App::AppClock().AddClockFunction(Game::gameSecondID, 1, Guard([this] { Every1Second(); }));
}

void Prison::PrisonPopUp() {
    PopUps::PrisonPopUp(UFS::Out("prison_stuck", {Strings::TimeString(Sentence())}));
}

ChoiceItems Prison::CreateChoices() {
    return {ChoiceButtonObject{.textID = "prison_pay_fine",
                               .icon = "icons/medium/pay-fine",
                               .price = Fines::GetPrisonFine(Sentence()),
                               .priceType = Currency::Gems,
                               .onClickFunction = Guard([this] { FreeFromPrison(); })},
            Question("prison_ask_question", UFS::Out("prison_question_answer")),
            Question("prison_ask_another_question", Strings::ucfirst(UFS::Out("no")) + "..")};
}

void Prison::InfoIconTouch() {
    PopUps::NarratorPopUp(UFS::Out("prison_info"));
}

void Prison::Every1Second() {
    // Time stands still while a pop-up is open, so reading one for ten seconds takes nothing off
    // the sentence.
    if (App::State().showingPopUp) {
        return;
    }
    // Stops at exactly 0, which the test below relies on: 0.4 becomes 0, not -0.6.
    Sentence() = std::max(Sentence() - 1, 0.0);
    _explanationTextField->SetText(CountdownText());
    // Comes last, since freeing the player disposes this screen and its text field.
    if (Sentence() == 0) {
        FreeFromPrison();
    }
}

void Prison::FreeFromPrison() {
    // Cleared and saved before anything else, so the release is stored by the time the screen
    // changes.
    Sentence() = 0;
    UserData::SaveUserData();
    // Fetched while this screen still exists. SelectThis leaves the screen, so nothing after it
    // may use a member; the remaining steps call only static or free functions.
    TopButtons& topButtons = ParentScreen().GetTopButtons();
    topButtons.EnableTopButtons();
    topButtons.CharacterButton().SelectThis();
    IdleIncome::RemoveUnclaimedIdleTimeForAllCharacters();
    PopUps::PrisonPopUp(UFS::Out("prison_free"));
    Sounds::SetPlaylist(App::MusicPlaylist(CharacterSelection::CurrentCharacterID()),
                        {.fadeOutPreviousTrackTime = 1, .fadeInTime = 1});
}

} // namespace wickerlore
