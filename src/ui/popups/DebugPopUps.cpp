/*
 * Offers developer tools as a list of choices: filling the save with demo values, trying out the
 * refusal effect, taking a screenshot and listing the user data. The tools work on the live user
 * data, and the demo mode writes its changes to the save at once. The game mode is not tested
 * here, so it is up to the caller when to offer the list.
 */
#include "ui/popups/DebugPopUps.h"

#include "core/App.h"
#include "core/Sounds.h"
#include "core/display/Graphics.h"
#include "core/display/Position.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "model/save/SaveText.h"
#include "model/tables/Data.h"
#include "player/UserData.h"
#include "ui/choices/ChoiceButtonRenderer.h"
#include "ui/graphics/Effects.h"
#include "ui/popups/PopUpContent.h"
#include "ui/popups/PopUpsManager.h"

#include <fmt/format.h>

#include <cmath>

namespace wickerlore::PopUps {
namespace {

constexpr double demoChapter = 230;
constexpr double demoCurrency = 1e6;
constexpr double demoOffsetPerCharacter = 3060;
constexpr double demoLevelsPerCharacter = 160;

/// Makes each played character richer than the one before.
void EnterDemoMode() {
    AppVars& vars = UserData::User().appVars;
    vars.currentChapter = demoChapter;
    double position = 0;
    for (const std::string& characterID : Data::PlayableCharacterIDs()) {
        if (const auto character = vars.FindCharacterVars(characterID)) {
            OffsetNumber& currency = character->currencies.mainCurrency;
            // The first character gets 1e6 + 1 at level 160, the second 2e6 at level 320 and the
            // third about 1e12 at level 480. The offset grows alongside, from 0 to 3060 and 6120.
            // It is set after the assignment, which replaces the whole number.
            currency = OffsetNumber(demoCurrency + std::pow(demoCurrency, position));
            currency.SetOffset(demoOffsetPerCharacter * position);
            character->playerCharacter.level = demoLevelsPerCharacter * (position + 1);
        }
        // The position counts characters without saved variables too, so a character's values
        // depend on its place in the list and not on who else has been played.
        ++position;
    }
    UserData::SaveUserData();
}

/// The row has closed with its pop-up, so the glow goes around a stand-in of its size.
void ShowRefusalEffect(ChoiceButtonRenderer& row) {
    // Just the size is taken from the row, and the quad is centred on its own.
    const auto standIn = App::StageLayer().Add<engine::Quad>(row.Width(), row.Height());
    Position::AnchorTo(*standIn, Anchor::Center);
    Effects::ApplyEffect(standIn.get(), EffectType::ChoiceButton, EffectLocation::None,
                         {.glowColor = App::CurrentTheme().negativeGlowColor});
    standIn->Dispose();
    Sounds::PlaySound("button-fail");
}

void DisplayUserData() {
    const std::vector<std::string> lines = UserData::DescribeAppVars(UserData::User().appVars);
    PopUpsManager::PopUp(
        {.additionalContent = CreateParagraph(
             fmt::format("{}", fmt::join(lines, "<br />")),
             {.fontSizeMultiplier = 1, .color = App::CurrentTheme().lightColor, .isHtmlText = true})});
}

} // namespace

void ShowDebugSettingsPopUp() {
    PopUpsManager::PopUp(
        {.analyticsScreenViewName = "Debug Settings",
         .choices = {SlimCaptionChoice("Demo Mode", EnterDemoMode),
                     SlimCaptionChoice("Effects", ShowRefusalEffect),
                     SlimCaptionChoice("Screenshot", Graphics::CaptureScreen),
                     SlimCaptionChoice("Display User Data", DisplayUserData), WayOut(SlimChoice("back"))}});
}

} // namespace wickerlore::PopUps
