/*
 * Builds the account pop-ups and connects their buttons to the account calls. ShowPelmoraForm
 * picks one of four pop-ups from two facts, whether credentials are stored and whether the service
 * is offline. From the log-in form the typed texts are checked first and then go either to the
 * log-in or to a second pop-up that confirms the password before registering. When a check fails,
 * an error is raised and the form is requested again with the e-mail kept and the password
 * dropped. Passwords are turned into a PasswordDigest before they go to UserData.
 */
#include "online/AccountForms.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/UFS.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "core/timing/GameTime.h"
#include "engine/display/Image.h"
#include "model/Settings.h"
#include "model/Themes.h"
#include "model/tables/Data.h"
#include "online/PelmoraProtocol.h"
#include "online/SocialNetwork.h"
#include "player/Account.h"
#include "player/UserData.h"
#include "ui/popups/PopUpContent.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/widgets/TextLink.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <fmt/core.h>

#include <utility>

namespace wickerlore::PopUps {
namespace {

using PelmoraAPI::PasswordDigest;
using SocialNetwork::FacebookRequestType;

// These names are the link between a form and its handler: the input is created under the name,
// and InputText later looks the text up by the same name. If the two differ, the handler does not
// find what was typed.
constexpr const char* emailInput = "E-mail Input";
constexpr const char* passwordInput = "Password Input";
constexpr const char* confirmPasswordInput = "Confirm Password Input";
constexpr int longestEmail = 50;
// Leaves room for a password of two words from PasswordSafeWords and three digits, which is 13 +
// 13 + 3 = 29 characters at most.
constexpr int longestPassword = 30;
constexpr const char* analyticsScreenName = "Pelmora";

/// The key of what to tell the player about a typed text; none when it will do.
using Fault = std::optional<std::string_view>;

// An empty text is told apart from a malformed one, so the player is asked to enter an address
// instead of being told that a blank one is invalid. The result is a text key and still has to go
// through UFS::Out.
Fault FindEmailFault(const std::string& email) {
    if (email.empty()) {
        return "enter_email_address";
    }
    return Validation::isValidEmail(email) ? Fault() : "invalid_email_address";
}

Fault FindPasswordFault(const std::string& password) {
    if (password.empty()) {
        return "enter_password";
    }
    return Validation::isValidPassword(password) ? Fault() : "invalid_password";
}

// The text fills the input in advance, which is how an address survives when the form is shown
// again. The field is checked by the same function as in FindEmailFault, so both agree on what is
// valid.
PopUpInputData EmailInput(std::string text) {
    return {.name = emailInput,
            .text = std::move(text),
            .maxChars = longestEmail,
            .fadedName = UFS::Out("email"),
            .validationCheckFunction = Validation::isValidEmail};
}

// Takes no initial text, unlike EmailInput, so a password has to be typed again whenever a form
// comes back. The name is a parameter because the confirmation uses a different one from the
// log-in form.
PopUpInputData PasswordInput(std::string name, std::string_view placeholderID) {
    return {.name = std::move(name),
            .maxChars = longestPassword,
            .displayAsPassword = true,
            .fadedName = UFS::Out(placeholderID),
            .validationCheckFunction = Validation::isValidPassword};
}

ChoiceButtonObject CenteredChoice(std::string textID, ChoiceAction action) {
    return {.textID = std::move(textID), .onClickFunction = std::move(action)};
}

bool IsDefaultLocale() {
    return Data::LocaleInUse(UserData::User().appVars.locale) == App::defaultLocale;
}

// Adds a notice but does not stop the caller, which goes on to show its own pop-up in either case.
void WarnUnlessInEnglish() {
    if (!IsDefaultLocale()) {
        NarratorPopUp(UFS::Out("pelmora_english_only_warning"));
    }
}

// Returns a finished block that the forms place among their choices, between the buttons and the
// way out. The statement stands above a row of two links joined by a translated "&".
engine::DisplayObjectPtr GetDisclaimerContent() {
    const Rgb color = App::CurrentTheme().lightestColor;
    const auto block = Layout::CreateLayoutContainer({.kind = LayoutKind::Vertical,
                                                      .paddingTop = 2,
                                                      .paddingBottom = 8,
                                                      .horizontalAlign = HorizontalAlign::Center});
    block->AddChild(Text::CreateTextField({.text = UFS::Out("terms_and_conditions_statement"),
                                           .width = App::Metrics().popUpWidth,
                                           .height = 16,
                                           .color = color,
                                           .verticalAlign = VerticalAlign::Bottom}));
    // The row needs a container of its own, because the outer block stacks its children
    // vertically.
    const auto links = Layout::CreateLayoutContainer(
        {.kind = LayoutKind::Horizontal, .verticalAlign = VerticalAlign::Center});
    links->Add<TextLink>(UFS::Out("terms_of_use"), fmt::format("{}/terms/", App::makerWebsiteHost));
    links->AddChild(
        Text::CreateTextField({.text = UFS::Out("&"), .width = 15, .height = 20, .color = color}));
    links->Add<TextLink>(UFS::Out("privacy_policy"), fmt::format("{}/privacy/", App::makerWebsiteHost));
    block->AddChild(links);
    return block;
}

void LogOut() {
    UserData::LogOut(UFS::Out("logged_out"));
}

/// For when the service cannot take a last upload.
void WarnBeforeLogOut(ChoiceAction onBack) {
    // Leaves the decision to the player: LogOut runs from the first choice alone, and the second
    // runs the action the caller passed in. That action may be empty, as it is from the
    // disconnected account pop-up.
    ErrorPopUp(UFS::Out("log_out_warning"), {.choices = {SlimChoice("pelmora_log_out", LogOut),
                                                         WayOut(SlimChoice("back", std::move(onBack)))}});
}

void ShowConnectedAccount(PopUpData popUp) {
    // With the service connected, logging out happens at once, without the warning that the
    // offline pop-ups put before it.
    popUp.choices = {CenteredChoice("pelmora_link_facebook",
                                    [] { SocialNetwork::FacebookConnect(FacebookRequestType::Link); }),
                     SlimChoice("pelmora_log_out", LogOut), WayOut(SlimChoice("back"))};
    PopUpsManager::PopUp(std::move(popUp));
}

void ShowDisconnectedAccount(PopUpData popUp) {
    const auto picture = Assets::CreateImage("pelmora/unable-to-connect");
    // The picture is shrunk to the pop-up's width but not enlarged. A picture 400 wide in a room
    // of 300 gets the scale 0.75, while one 200 wide keeps its size.
    if (const double room = App::Metrics().popUpWidth; picture->Width() > room) {
        picture->SetScale(room / picture->Width());
    }
    // Reconnecting is done through a save: forceUpload and the manual resync mark are both set on
    // the same request.
    const auto reconnect = [] {
        UserData::SaveUserData({.attemptingManualResync = true, .forceUpload = true});
    };
    popUp.additionalContent = picture;
    popUp.choices = {CenteredChoice("pelmora_reconnect", reconnect),
                     SlimChoice("pelmora_log_out", [] { WarnBeforeLogOut({}); }), WayOut(SlimChoice("back"))};
    PopUpsManager::PopUp(std::move(popUp));
}

// Holds what the connected and disconnected pop-ups share. Each caller gets its own copy by value
// and adds its choices to it.
PopUpData AccountStatus() {
    return {.analyticsScreenViewName = analyticsScreenName,
            .title = UFS::Out("pelmora"),
            .message = fmt::format("Logged in as {}.", UserData::User().pelmora.email)};
}

void OfferToConnect() {
    ErrorPopUp("Unable to connect to Pelmora.",
               {.choices = {CenteredChoice("pelmora_connect", [] { UserData::ConnectionTest(); }),
                            WayOut(SlimChoice("cancel"))}});
}

void LogIn(const std::string& email, const std::string& password) {
    UserData::DownloadUserAccount({.email = email, .password = PasswordDigest(password)});
}

void ConfirmPasswordPopUp(const std::string& email, const std::string& password) {
    // The e-mail and password are captured by value, because the lambda runs when the button is
    // chosen, long after the references of the enclosing call have gone.
    const auto createAccount = [email, password] {
        // Compares the plain texts, before any digest is made. A mismatch leads back to the first
        // form, so both passwords are typed anew.
        if (PopUpsManager::InputText(confirmPasswordInput) != password) {
            ErrorPopUp(UFS::Out("confirmed_password_mismatch"));
            ShowPelmoraForm(email);
            return;
        }
        UserData::RegisterUserAccount({.email = email, .password = PasswordDigest(password)});
    };
    // The e-mail is repeated here so that the player can spot a typing error before the account is
    // created. Going back hands the same address to the form.
    PopUpsManager::PopUp(
        {.title = UFS::Out("pelmora_confirm_password"),
         .additionalContent = CreateParagraph(fmt::format("{}: {}", UFS::Out("your_email"), email)),
         .inputsArray = {PasswordInput(confirmPasswordInput, "confirm_password")},
         .choices = {SlimChoice("pelmora_create_free_account", createAccount), GetDisclaimerContent(),
                     WayOut(SlimChoice("back", [email] { ShowPelmoraForm(email); }))}});
}

/// A choice's action that hands what was typed to `next`, or brings the form back when it will not do.
ChoiceAction SubmitTo(void (*next)(const std::string& email, const std::string& password)) {
    // Both buttons of the log-in form share this check, and `next` decides what follows: LogIn or
    // ConfirmPasswordPopUp. A plain function pointer is enough, as neither needs any state beyond
    // the two texts.
    return [next] {
        // Read inside the lambda, so these are the texts at the moment of the choice and not those
        // from when the form was built.
        const std::string email = PopUpsManager::InputText(emailInput);
        const std::string password = PopUpsManager::InputText(passwordInput);
        const Fault emailFault = FindEmailFault(email);
        // One message at a time, with the e-mail first. If both inputs are empty, the player sees
        // "enter_email_address", and the password is not examined until the e-mail passes.
        if (const Fault fault = emailFault ? emailFault : FindPasswordFault(password)) {
            ErrorPopUp(UFS::Out(*fault));
            ShowPelmoraForm(email);
            return;
        }
        next(email, password);
    };
}

void ShowLogInForm(const std::string& email) {
    PopUpsManager::PopUp(
        {.analyticsScreenViewName = analyticsScreenName,
         .title = UFS::Out("pelmora"),
         .additionalContent = CreateParagraph(UFS::Out("pelmora_enter_your_details")),
         .inputsArray = {EmailInput(email), PasswordInput(passwordInput, "password")},
         .choices = {SlimChoice("pelmora_log_in", SubmitTo(LogIn)),
                     SlimChoice("pelmora_create_free_account", SubmitTo(ConfirmPasswordPopUp)),
                     Assets::CreateImage("pop-ups/or-line"),
                     SlimChoice("pelmora_connect_or_log_in_with_facebook",
                                [] { SocialNetwork::FacebookConnect(FacebookRequestType::Connect); }),
                     GetDisclaimerContent(), WayOut(SlimChoice("cancel"))},
         .addInfo = [] { PelmoraAccountBenefitsPopUp(BenefitsPurpose::Information); }});
}

// Works like SubmitTo for the password alone, since the account and its e-mail are already known.
void SubmitReLogIn() {
    const std::string password = PopUpsManager::InputText(passwordInput);
    if (const Fault fault = FindPasswordFault(password)) {
        ErrorPopUp(UFS::Out(*fault));
        // Called with default options, so the message about the expired log-in is not repeated
        // after a typing error.
        ShowReLoginForm();
        return;
    }
    UserData::ReLogInUser(PasswordDigest(password));
}

std::string DescribeBenefits() {
    constexpr Rgb blue = 0x8FD0FF;
    constexpr Rgb gold = 0xFFDF00;
    // Lower case lets the translated words sit in the middle of a sentence.
    const auto stressed = [](std::string_view textID) {
        return App::Highlight(Strings::ToLower(UFS::Out(textID)), gold);
    };
    // The number comes from the constant in UserData, so the promise in the text follows it when
    // it changes.
    const std::string scrolls = App::Highlight(Maths::NumberText(UserData::registrationScrolls), gold, "+5");
    // The line breaks are HTML, so the pop-up that shows this text must set messageIsHtmlText.
    return fmt::format(
        "{}<br/><br/>{}<br/><br/>{}<br/>{}<br/><br/>{}",
        App::Highlight(UFS::Out("pelmora_sign_up_benefits_part1", {stressed("don't"), stressed("benefits")}),
                       blue),
        UFS::Out("pelmora_sign_up_benefits_part2"), UFS::Out("pelmora_sign_up_benefits_part3"),
        App::Highlight(UFS::Out("pelmora_sign_up_benefits_part4"), blue, "-5"),
        UFS::Out("pelmora_sign_up_benefits_part5", {scrolls}));
}

} // namespace

void ShowPelmoraForm(const std::string& emailInputText) {
    // Comes before the branches, so it applies to all four pop-ups, and again whenever a failed
    // check brings the form back.
    WarnUnlessInEnglish();
    const bool isOffline = App::GetPelmoraAPIStatus() == App::PelmoraAPIStatus::Offline;
    const bool isLoggedIn = UserData::User().pelmora.HasCredentials();
    if (isLoggedIn && isOffline) {
        ShowDisconnectedAccount(AccountStatus());
    } else if (isLoggedIn) {
        ShowConnectedAccount(AccountStatus());
    } else if (isOffline) {
        OfferToConnect();
    } else {
        // The one branch that uses the typed e-mail; the others ignore it.
        ShowLogInForm(emailInputText);
    }
}

void ShowReLoginForm(ReLoginOptions options) {
    // Checked first, because a password typed while the service is offline could not be confirmed.
    if (App::State().pelmoraAPIOffline) {
        ErrorPopUp(UFS::Out("pelmora_api_offline_default_message"));
        return;
    }
    const AccountVars& account = UserData::User().pelmora;
    // Without a stored password there is no log-in to renew, so nothing is shown and the expired
    // flag below stays as it was.
    if (account.password.empty()) {
        return;
    }
    // Set whether or not the message is shown, so the rest of the app can see the state through
    // App::State.
    App::State().pelmoraAPIUserPasswordExpired = true;
    if (options.showLoginExpiredMessage) {
        ErrorPopUp(UFS::Out("login_expired"));
    }
    // Neither choice simply closes the pop-up: one submits the password, the other asks before
    // logging out, and going back from that question opens this form again.
    PopUpsManager::PopUp(
        {.title = UFS::Out("pelmora"),
         .message = "You must re-login to your account. Email: " + account.email,
         .additionalContent = CreateParagraph(UFS::Out("pelmora_enter_your_password")),
         .inputsArray = {PasswordInput(passwordInput, "password")},
         .choices = {SlimChoice("pelmora_log_in", SubmitReLogIn),
                     SlimChoice("pelmora_log_out", [] { WarnBeforeLogOut([] { ShowReLoginForm(); }); })}});
}

void PelmoraAccountBenefitsPopUp(BenefitsPurpose purpose) {
    const bool isOffer = purpose == BenefitsPurpose::SignUpOffer;
    // The offer is dropped silently in other languages, whereas the information was asked for and
    // is still shown, after the warning.
    if (isOffer && !IsDefaultLocale()) {
        return;
    }
    WarnUnlessInEnglish();
    // The information opens over the form it explains. The offer does not ask to be placed over an
    // existing pop-up.
    PopUpsManager::PopUp(
        {.analyticsScreenViewName = "Pelmora Benefits",
         .title = UFS::Out(isOffer ? "pelmora_wont_you_join_us" : "pelmora_why_join"),
         .message = DescribeBenefits(),
         .messageIsHtmlText = true,
         .messageFontColor = App::CurrentTheme().lightestColor,
         .additionalContent = Assets::CreateImage("popups/magic-scrolls"),
         .choices = isOffer ? ChoiceItems{SlimChoice("pelmora_create_account", [] { ShowPelmoraForm(); }),
                                          WayOut(SlimChoice("no_thanks_skip"))}
                            : ChoiceItems{WayOut(SlimChoice("continue"))},
         .displayOverExistingPopUp = !isOffer});
}

} // namespace wickerlore::PopUps
