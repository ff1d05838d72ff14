/*
 * Holds startup back behind a pop-up in every mode but Release, where the continuation runs within
 * the call. Both choices of the pop-up lead to that same continuation, and one of them first wipes
 * the save record and loads it again. The text comes from the current mode, with an optional
 * second line in small coloured type.
 */
#include "app/ModeNotice.h"

#include "core/App.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "player/UserData.h"
#include "ui/popups/PopUpsManager.h"

#include <fmt/core.h>

namespace wickerlore::ModeNotice {
namespace {

// The format pads the colour to six hex digits, so 0x00FF00 gives #00FF00 and not #FF00. Both
// texts go in as they are, so markup in them is read as HTML.
std::string TwoLines(std::string_view first, std::string_view second, engine::Rgb secondColor) {
    return fmt::format(R"({}<br /><FONT SIZE="-4" COLOR="#{:06X}">{}</FONT>)", first, secondColor, second);
}

std::string Message() {
    switch (App::CurrentMode()) {
    case Mode::Debug:
        return TwoLines("Debug mode is currently enabled.",
                        "Please DISABLE debug mode before sharing the application for TESTING or when "
                        "RELEASING this application.",
                        0xFF5959);
    case Mode::Test:
        return TwoLines("Thank you for helping to test Wickerlore!", "", 0xFFDF00);
    case Mode::CaptureAllCards:
        return TwoLines("Capturing all cards...", "Please hit continue and wait... then close the app.",
                        0x00FF00);
    // Release would land here too, but ShowThen has returned by then.
    default:
        return "Warning: App is running in an invalid mode: " + App::Launch().modeName;
    }
}

} // namespace

void ShowThen(std::function<void()> onContinue) {
    if (App::CurrentMode() == Mode::Release) {
        onContinue();
        return;
    }
    const auto clearAndContinue = [onContinue] {
        // The continuation reads the user record, so the load has to come between the wipe and
        // that call.
        UserData::ClearSaveData();
        UserData::LoadUserData();
        onContinue();
    };
    PopUpsManager::PopUp(
        {.additionalContent = Text::CreateTextField({.text = Message(),
                                                     .width = App::Metrics().popUpWidth,
                                                     .fontSizeMultiplier = 1.4,
                                                     .color = App::CurrentTheme().lightestColor,
                                                     .verticalAlign = VerticalAlign::Top,
                                                     .isHtmlText = true}),
         .choices = {WayOut(SlimChoice("continue", onContinue)),
                     SlimChoice("continue_clear_save_data", clearAndContinue)}});
}

} // namespace wickerlore::ModeNotice
