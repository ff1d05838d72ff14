/*
 * Assembles the settings, about, theme, statistics, language and password pop-ups and hands them
 * to PopUpsManager, directly or through NarratorPopUp. The choice helpers build their rows from
 * the state at that moment, so a changed setting shows when the pop-up is next built. Rows carry
 * their action as a function, which is how the settings lead to About and About to the credits.
 * Those functions run after the builder has returned, so they capture copies.
 */
#include "ui/popups/SettingsPopUps.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/Translations.h"
#include "core/navigation/Screens.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "model/tables/Data.h"
#include "online/AnalyticsTracker.h"
#include "online/URLNavigator.h"
#include "platform/Device.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "ui/popups/PopUpContent.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/widgets/Table.h"
#include "utils/Maths.h"

#include <fmt/format.h>

#include <utility>

namespace wickerlore::PopUps {
namespace {

const std::string& InstalledVersion() {
    return App::Device().descriptor.versionNumber;
}

void SetAnalyticsOptOut(bool optedOut) {
    // The flag has to be set before the save, or the old choice would be saved. The tracker gets
    // the new value by its own call, and the narrator's reply comes last and names the result:
    // true gives the disabled text.
    UserData::User().appVars.analyticsOptedOut = optedOut;
    UserData::SaveUserData();
    AnalyticsTracker::SetUserOptOut(optedOut);
    NarratorPopUp(UFS::Out(optedOut ? "send_usage_data_disabled" : "send_usage_data_enabled"));
}

void ConfirmAnalyticsOptOut() {
    // Nothing changes until "continue" is tapped. "cancel" is given no function, so the flag and
    // the tracker keep their values.
    NarratorPopUp(UFS::Out("send_usage_data_message"),
                  {.choices = {SlimChoice("continue", [] { SetAnalyticsOptOut(true); }),
                               WayOut(SlimChoice("cancel"))}});
}

ChoiceButtonObject UsageDataChoice() {
    // The row shows the present state, and a tap leads to the opposite one. Opting back in happens
    // at once, while opting out goes through a confirmation first.
    if (UserData::User().appVars.analyticsOptedOut) {
        return SlimChoice("send_usage_data_off", [] { SetAnalyticsOptOut(false); });
    }
    return SlimChoice("send_usage_data_on", ConfirmAnalyticsOptOut);
}

ChoiceButtonObject WebPageChoice(std::string textID, std::string_view page) {
    // The address is built now and captured as a string, because `page` is only a view, whose text
    // may be gone by the time of the tap. The page "terms" gives the host followed by /terms/.
    return SlimChoice(std::move(textID), [address = fmt::format("{}/{}/", App::makerWebsiteHost, page)] {
        URLNavigator::NavigateToURL(address);
    });
}

void CreditsPopUp() {
    PopUpsManager::PopUp({.additionalContent = Assets::CreateImage("credits/corvell"), .hasFrame = false});
    AnalyticsTracker::TrackEvent("Credits", "Viewed", "Viewed Credits");
}

ChoiceButtonObject ThemeChoice(const ThemeRecord& theme) {
    ChoiceButtonObject choice = SlimCaptionChoice(theme.name);
    // The theme in use is tested first, so it gets the "select_theme" label and no action,
    // whatever card it requires. An empty requiredCardID means that no card is needed, and testing
    // for it before the lookup means that IsCardUnlocked is asked only about a named card. What
    // remains is locked, with a message that says so.
    if (theme.name == App::CurrentTheme().name) {
        choice.textID = "select_theme";
    } else if (theme.requiredCardID.empty() || UserData::IsCardUnlocked(theme.requiredCardID)) {
        choice.onClickFunction = [name = theme.name] { App::CurrentMain().ThemeChanged(name); };
    } else {
        choice.status = ChoiceStatus::Locked;
        choice.lockedMessage = UFS::Out("theme_not_unlocked");
    }
    return choice;
}

// Takes the choice by value and returns the altered copy, so that it can wrap a row inside a
// larger expression, as the language rows do.
ChoiceButtonObject InDeviceFont(ChoiceButtonObject choice) {
    choice.useDeviceFont = true;
    return choice;
}

} // namespace

void ShowSettingsPopUp() {
    ChoiceItems choices{UsageDataChoice()};
    // Only equality is tested, with no notion of older or newer: 1.2 against 1.3 adds the row, 1.3
    // against 1.3 does not.
    if (InstalledVersion() != App::State().latestAvailableAppVersion) {
        choices.push_back(
            SlimChoice("app_version_get_update", [] { URLNavigator::NavigateToAppStoreURL(false); }));
    }
    choices.push_back(SlimChoice("about", AboutPopUp));
    choices.push_back(WayOut(SlimChoice("back")));
    PopUpsManager::PopUp({.analyticsScreenViewName = "Settings",
                          .title = UFS::Out("additional_settings"),
                          .choices = std::move(choices)});
}

void AboutPopUp() {
    PopUpsManager::PopUp({.analyticsScreenViewName = "About",
                          .title = UFS::Out("about"),
                          .message = App::AppName() + " v" + InstalledVersion(),
                          .choices = {WebPageChoice("terms_of_use", "terms"),
                                      WebPageChoice("end_user_license_agreement", "eula"),
                                      WebPageChoice("privacy_policy", "privacy"),
                                      SlimChoice("credits", CreditsPopUp), WayOut(SlimChoice("back"))}});
}

void ThemeSelectionPopUp() {
    ChoiceItems choices;
    for (const ThemeRecord& theme : App::ThemeSettings()) {
        choices.push_back(ThemeChoice(theme));
    }
    choices.push_back(WayOut(SlimChoice("cancel")));
    NarratorPopUp("Choose a theme.", {.choices = std::move(choices)});
}

void StatisticsPopUp() {
    const AppVars& vars = UserData::User().appVars;
    const std::vector<TableRow> rows{
        {UFS::Out("times_reset_all_characters"), Maths::NumberText(vars.timesResetCharacters)},
        {UFS::Out("times_reached") + " Infinitillion", Maths::NumberText(vars.timesReachedInfinitillion)},
        {UFS::Out("alien_sightings"), Maths::NumberText(vars.timesReachedCurrencyLimit)}};
    PopUpsManager::PopUp({.analyticsScreenViewName = "View Play Stats",
                          .title = UFS::Out("view_stats"),
                          .additionalContent = std::make_shared<Table>(rows)});
}

void LanguageSelectPopUp(bool includeBackOption) {
    if (Data::Locales().size() <= 1) {
        return;
    }
    ChoiceItems choices;
    for (const LocaleInfo& row : Data::Locales()) {
        choices.push_back(
            InDeviceFont(SlimCaptionChoice(row.language, [locale = row.locale] { App::SetLocale(locale); })));
    }
    if (includeBackOption) {
        choices.push_back(WayOut(InDeviceFont(SlimChoice("back"))));
    }
    PopUpsManager::PopUp({.title = UFS::Out("language_select"), .choices = std::move(choices)});
}

void GeneratedPasswordPopUp(const std::string& generatedPassword) {
    const std::string password = App::Highlight(generatedPassword, App::CurrentTheme().bonusColor, "+8");
    const std::string text = UFS::Out("pelmora_generated_password", {password, App::Launch().accountHost});
    PopUpsManager::PopUp({.title = "Important!",
                          .additionalContent = CreateParagraph(text, {.isHtmlText = true}),
                          .choices = {WayOut(SlimChoice("continue"))}});
}

} // namespace wickerlore::PopUps
