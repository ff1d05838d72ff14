/*
 * Fills the hosted screen's choice list with two volume sliders followed by rows that each run one
 * action. CreateItems assembles the whole list in display order, and Load hands it over in one go.
 * Sliders act on the sound system directly while they move, whereas most rows just open a pop-up.
 * Some rows depend on the number of locales or on debug mode.
 */
#include "screens/MoreOptions.h"

#include "controls/Slider.h"
#include "core/App.h"
#include "core/Debug.h"
#include "core/Sounds.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "model/tables/Data.h"
#include "online/AccountForms.h"
#include "online/URLNavigator.h"
#include "player/UserData.h"
#include "screens/main/Main.h"
#include "screens/main/Tutorials.h"
#include "ui/choices/ChoiceList.h"
#include "ui/popups/DebugPopUps.h"
#include "ui/popups/FeedbackPopUps.h"
#include "ui/popups/SettingsPopUps.h"
#include "ui/theme/InterfaceTheme.h"
#include "ui/widgets/ViewPort.h"
#include "utils/Maths.h"

namespace wickerlore {
namespace {

// A fixed height for label and slider together, whatever the two measure themselves.
constexpr double sliderRowHeight = 47;
constexpr double sliderTrackHeight = 5;
constexpr double sliderShareOfRow = 0.95;

/// `volume` is a fraction; `updateVolume` takes a percentage.
engine::DisplayObjectPtr AddVolumeSlider(std::string_view labelID, double volume,
                                         void (*updateVolume)(double)) {
    const double width = App::Metrics().layoutsWidth;
    auto group = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Vertical, .gap = 12, .horizontalAlign = HorizontalAlign::Center});
    group->SetSize(width, sliderRowHeight);
    group->AddChild(Text::CreateTextField({.text = UFS::Out(labelID),
                                           .fontSizeMultiplier = 1.4,
                                           .color = App::CurrentTheme().lightestColor,
                                           .outlineColor = App::CurrentTheme().textOutlineColor}));

    const auto slider = group->Add<controls::Slider>();
    InterfaceTheme::Skin(*slider);
    slider->SetSize(width * sliderShareOfRow, sliderTrackHeight);
    // Turns the fraction into a whole percentage, so 0.35 shows as 35. The value is set before the
    // handler is connected, so filling in the slider does not call updateVolume.
    slider->SetValue(Maths::Round(volume * 100));
    // Captures a plain reference, because a shared pointer held in the slider's own signal would
    // keep the slider alive for good. Every change passes the current percentage on.
    slider->changed.Connect(slider, [updateVolume, &moved = *slider] { updateVolume(moved.Value()); });
    // Runs when the player lets go, apart from the updates sent during the movement.
    slider->interactionEnded.Connect(Sounds::CompleteUpdateVolume);
    return group;
}

// The caller must pass the main screen's long-lived Tutorials, since one row keeps a reference to
// it after this function returns.
ChoiceItems CreateItems(Tutorials& tutorials) {
    const AppVars& appVars = UserData::User().appVars;
    Debug::Trace("current sound volume: {}", appVars.soundVolume);
    Debug::Trace("current music volume: {}", appVars.musicVolume);
    ChoiceItems items{AddVolumeSlider("music_volume", appVars.musicVolume, Sounds::UpdateMusicVolume),
                      AddVolumeSlider("sound_volume", appVars.soundVolume, Sounds::UpdateSoundVolume)};
    // Refers to the local list, so it may only be used within this function. Rows appear in the
    // order of the calls.
    const auto addRow = [&items](const char* textID, const char* icon, ChoiceAction action) {
        items.emplace_back(
            ChoiceButtonObject{.textID = textID, .icon = icon, .onClickFunction = std::move(action)});
    };
    addRow("pelmora", "icons/other/pelmora-online", [] { PopUps::ShowPelmoraForm(); });
    addRow("change_theme", "icons/medium/change-theme", [] { PopUps::ThemeSelectionPopUp(); });
    addRow("write_review", "icons/medium/rate-us",
           [] { URLNavigator::NavigateToAppStoreURL(/*takeToWriteReviewPageImmediately=*/true); });
    addRow("send_feedback", "icons/medium/send-feedback", [] { PopUps::FeedbackPopUp(); });
    addRow("view_stats", "icons/medium/statistics", [] { PopUps::StatisticsPopUp(); });
    // With a single locale there is nothing to choose, so the row is left out.
    if (Data::Locales().size() > 1) {
        addRow("change_language", "icons/medium/language",
               [] { PopUps::LanguageSelectPopUp(/*includeBackOption=*/true); });
    }
    addRow("replay_tutorial", "icons/medium/change-theme",
           tutorials.Guard([&tutorials] { tutorials.ResetTutorials(); }));
    addRow("additional_settings", "icons/medium/settings", [] { PopUps::ShowSettingsPopUp(); });
    if (App::CurrentMode() == Mode::Debug) {
        // The title is a literal passed as a text variable, not a text ID of its own.
        items.emplace_back(ChoiceButtonObject{.textID = UFS::passValues,
                                              .textIDVars = {"Debug Settings"},
                                              .icon = "icons/medium/settings",
                                              .onClickFunction = [] { PopUps::ShowDebugSettingsPopUp(); }});
    }
    return items;
}

} // namespace

void MoreOptions::Load(const std::optional<ScreenSettings>& /*settings*/) {
    InterfaceSetup(ListUse::Shown);
    SceneView().SetSceneImage("scenes/other/night-sky-2");
    // The list starts at the top of the content area, as there is no title above it.
    PlaceChoiceList(0);
    Choices().AddListChoices(CreateItems(ParentScreen().GetTutorials()));
    PlayTutorial();
}

} // namespace wickerlore
