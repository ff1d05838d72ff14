/*
 * Runs the account requests: a public function fills a request, hands it to `PelmoraAPI::APICall`,
 * and the reply or failure comes back later through callbacks. A log-in goes from
 * `DownloadUserAccount` to `OnDownloaded`, which may stop to ask about a device change and
 * download again, and then to `LogIn`, which replaces the record. Registration and upload send the
 * text from `UploadText` and make no request when there is none. The flows share the record behind
 * `User()` and the flags in `App::State()`, so callbacks copy what they need from the caller and
 * read the rest when the reply arrives.
 */
#include "player/Account.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "core/navigation/Screens.h"
#include "core/timing/GameTime.h"
#include "model/AccountReplies.h"
#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "online/AccountForms.h"
#include "online/AnalyticsTracker.h"
#include "online/PelmoraAPI.h"
#include "platform/Device.h"
#include "player/AccountFailures.h"
#include "player/BoundedSave.h"
#include "player/Grants.h"
#include "player/PushUpdates.h"
#include "player/UserData.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/popups/SettingsPopUps.h"
#include "utils/Random.h"
#include "utils/Strings.h"

#include <fmt/core.h>

#include <optional>
#include <utility>

namespace wickerlore::UserData {
namespace {

using PelmoraAPI::Failure;
using PelmoraAPI::FailureCategory;
using PelmoraAPI::Operation;
using PelmoraAPI::Request;

constexpr const char* downloadRequestName = "DownloadUserAccount";
constexpr const char* registerRequestName = "RegisterUserAccount";
constexpr const char* uploadRequestName = "UploadUserAccount";
constexpr double accountTimeout = 20;
constexpr double linkTimeout = 15;

/// A request that blocks input and needs no log-in, as most do.
Request AccountRequest(std::string name, PelmoraAPI::PostData postData, double timeout = accountTimeout) {
    // Stamped on the by-value copy, so whatever a caller put in `udc` is replaced by this device's
    // code.
    postData.udc = App::State().uniqueDeviceCode;
    return {.requestName = std::move(name),
            .postData = std::move(postData),
            .timeout = timeout,
            .userMustBeLoggedIn = false};
}

// Reads the ID from the record as it stands at the call. `OnRegistered` therefore calls it after
// storing the new ID, while in `AskToChangeDevice` it still reports the local record, not the
// downloaded account.
void TrackAccountEvent(std::string_view action) {
    const std::string& uniqueID = User().pelmora.uniqueID;
    AnalyticsTracker::TrackEvent("Pelmora", action, "UniqueID: " + (uniqueID.empty() ? "null" : uniqueID));
}

void OnDownloadFailure(const Failure& failure) {
    // Read and cleared in one step, so the mark of a forced download does not carry over to the
    // next log-in. A forced download that fails shows neither a message nor the form.
    const bool wasForced = std::exchange(App::State().pelmoraAPIAttemptingToForceLocalDataUpdate, false);
    if (!wasForced) {
        AccountFailures::OnFormFailure(failure);
    }
}

void AskToChangeDevice(AccountDownload download) {
    // Set on the by-value copy that the button captures. The repeated download then sends `uudc`
    // as true, and `OnDownloaded` skips its device check; without this, a reply with a differing
    // code would raise the same question again.
    download.updateUniqueDeviceCode = true;
    PopUps::ErrorPopUp(
        UFS::Out("pelmora_device_changed"),
        {.choices = {SlimChoice("pelmora_confirm_log_in", [download] { DownloadUserAccount(download); }),
                     WayOut(SlimChoice("pelmora_cancel_log_in"))},
         .additionalContent = Text::CreateTextField({.text = UFS::Out("pelmora_device_changed_warning"),
                                                     .width = App::Metrics().popUpWidth,
                                                     .color = App::CurrentTheme().lightestColor})});
    TrackAccountEvent("Device Changed");
}

/// Fills the gaps that would leave the record unable to upload with what the log-in was made with.
void CompleteAccount(AccountVars& account, const AccountDownload& download) {
    // Values that came with the account win, as only empty fields are written. A log-in by
    // Facebook ID alone brings no e-mail or password, so for it only the device code has something
    // to fall back on.
    const auto fill = [](std::string& field, const std::string& fallback) {
        if (field.empty()) {
            field = fallback;
        }
    };
    fill(account.email, download.email);
    fill(account.password, download.password);
    fill(account.uniqueDeviceCode, App::State().uniqueDeviceCode);
}

/// An account without game state takes over the local one, and its player is paid for what was lost.
void LoadInDataFromPelmora(const DownloadedAccount& account) {
    for (const std::string& key : account.unexpectedKeys) {
        Debug::StopInDebugMode("Data " + key + " should not be here?");
    }
    // The right-hand side is complete before the assignment, so `value_or` still reads the old
    // `appVars`. Every other member of the record goes back to its default, even when the local
    // game state is kept.
    User() = {.pelmora = account.pelmora, .appVars = account.appVars.value_or(User().appVars)};
    // Comes after the assignment, which would otherwise overwrite anything the compensation adds
    // to the record.
    if (!account.appVars) {
        GiveLostDataCompensation();
    }
}

// The order matters: the record is replaced first, so that the steps after it, the "Logged In"
// event among them, meet the new account instead of the old one.
void LogIn(const DownloadedAccount& account) {
    App::State().pelmoraAPIUserPasswordExpired = false;
    LoadInDataFromPelmora(account);
    AnalyticsTracker::UpdateUserIDForAnalytics();
    ApplySavedUserSettings();
    App::ReloadMain();
    ApplyPushUpdates(account.pushUpdates, PushSource::DownloadedAccount);
    // Saved after the push updates, so that what they change in the record is part of this save.
    SaveUserData();

    // A forced refresh happens without the player asking for it, so it skips the greeting and the
    // event. The gifts below are given either way, without pop-ups.
    const bool wasForced = std::exchange(App::State().pelmoraAPIAttemptingToForceLocalDataUpdate, false);
    if (!wasForced) {
        PopUps::NarratorPopUp(UFS::Out("pelmora_logged_in", {User().pelmora.email}));
        TrackAccountEvent("Logged In");
    }
    GiveGifts({.showPopUps = false});
}

// Takes the reply through three gates: it must be readable, the device must match or have been
// confirmed, and only then is the record touched. A reply that fails the first gate is treated
// like a failed request, which also clears the forced mark.
void OnDownloaded(const AccountDownload& download, const std::string& response) {
    auto account = AccountReplies::ReadDownload(response);
    if (!account) {
        OnDownloadFailure(AccountFailures::MalformedReply(downloadRequestName, response));
        return;
    }
    // Applied before the device check, so the game time is set even if the player then declines to
    // log in here.
    if (account->timestamp) {
        App::SetGameTime(*account->timestamp);
    }
    // With account code "A" and device code "B", the first reply leads to the question. After
    // consent the same difference is let through, because the download now has
    // `updateUniqueDeviceCode` set. An account without a code also differs from a device that has
    // one.
    if (account->pelmora.uniqueDeviceCode != App::State().uniqueDeviceCode &&
        !download.updateUniqueDeviceCode) {
        AskToChangeDevice(download);
        return;
    }
    TraceMends("the download", account->mended);
    // Must follow the device check: it fills an empty code with this device's own, and the
    // comparison above would then find a match.
    CompleteAccount(account->pelmora, download);
    LogIn(*account);
}

// Turns the current record into the account's record. The e-mail, password and Facebook ID are
// those that were sent; the reply supplies the IDs and perhaps a timestamp. An unreadable reply
// changes nothing in the record and brings the form back.
void OnRegistered(const Registration& registration, const std::string& response) {
    const auto registered = AccountReplies::ReadRegistration(response);
    if (!registered) {
        AccountFailures::OnFormFailure(AccountFailures::MalformedReply(registerRequestName, response));
        return;
    }
    if (registered->timestamp) {
        App::SetGameTime(*registered->timestamp);
    }
    App::State().pelmoraAPIUserPasswordExpired = false;
    // Has to run before the reference to `User().pelmora` is taken, so that the reference belongs
    // to the record that is kept.
    CreateNewUserIfRequired();

    AccountVars& account = User().pelmora;
    account.email = registration.email;
    account.password = registration.password;
    account.facebookID = registration.facebookID;
    account.uniqueID = registered->uniqueID;
    account.accountID = registered->accountID;
    TrackAccountEvent("Registered");

    App::ReloadMain();
    PopUps::NarratorPopUp(UFS::Out("pelmora_logged_in_and_registered", {registration.email}));
    // Present when `RegisterWithFacebook` made up the password. The record holds the digest, so
    // the readable text has to be shown from here.
    if (registration.generatedPassword) {
        PopUps::GeneratedPasswordPopUp(*registration.generatedPassword);
    }
    // No separate `SaveUserData` call follows the account fields set above; they rely on the save
    // that comes with this grant.
    GivePlayerGemsMagicScrollsAndSave(registrationScrolls, Currency::MagicScrolls);
    GiveGifts({.showPopUps = false});
}

// Shared by a manual upload and `ConnectionTest`. Automatic uploads skip it, so they succeed
// without a pop-up.
void AnnounceConnected() {
    PopUps::NarratorPopUp(UFS::Out("pelmora_connect_success"));
    PelmoraAPI::SetPelmoraAPIOfflineStatusToOnline();
}

/// The save text to send to the account, within what a download can bring back: what is not the game's own is
/// left out first, largest first. None when even the game's own values pass that bound. Whatever the account
/// holds must come back whole to another device.
std::optional<std::string> UploadText() {
    // A download carries the state as a quoted text, which the service may escape in any way.
    return BoundedSaveText(User(), App::pelmoraUploadLimitBytes, SafeJson::QuotedBytes);
}

/// Told as the service's own report of an error would be.
Failure TooLargeToSend(const std::string& requestName) {
    // Has the same shape as `AccountFailures::MalformedReply`, category text first, so the failure
    // handlers need no special case although no request was made.
    return {.response = fmt::format("{}: The game is too large to send to the account.",
                                    ToText(FailureCategory::ErrorLog)),
            .requestName = requestName,
            .category = FailureCategory::ErrorLog};
}

Random SecureRandom() {
    return Random([] {
        // Four draws of 16 bits fill the 64. Draws of 1, 2, 3 and 4 give 0x0001000200030004, the
        // first ending up highest. The width must divide 64 evenly, or the last shift would push
        // out bits already drawn, and each draw must stay under 65536, or it would overlap the one
        // before.
        constexpr unsigned bitsPerDraw = 16;
        std::uint64_t bits = 0;
        for (unsigned filled = 0; filled < 64; filled += bitsPerDraw) {
            bits = bits << bitsPerDraw | App::Device().secureRandom.Below(1U << bitsPerDraw);
        }
        return bits;
    });
}

} // namespace

void DownloadUserAccount(const AccountDownload& download) {
    PelmoraAPI::PostData postData{.r = Operation::Download,
                                  .e = download.email,
                                  .p = download.password,
                                  .uudc = download.updateUniqueDeviceCode,
                                  .fid = download.facebookID};
    // Only a `Connect` log-in carries the referrer; for a plain download `gar` stays as `PostData`
    // initialises it.
    if (download.requestType == DownloadKind::Connect) {
        postData.gar = AnalyticsTracker::GetAnalyticsReferrer();
    }
    // The callback keeps its own copy of `download`: the reply arrives after this call has
    // returned, and `OnDownloaded` needs the log-in data to fill gaps or to repeat the request.
    PelmoraAPI::APICall(
        AccountRequest(downloadRequestName, std::move(postData)),
        [download](const std::string& response) { OnDownloaded(download, response); }, OnDownloadFailure);
}

void RegisterUserAccount(const Registration& registration) {
    std::optional<std::string> saveText = UploadText();
    // The account is not created without its save text. The player gets the error and then the
    // form again, as after a refusal by the service.
    if (!saveText) {
        AccountFailures::OnFormFailure(TooLargeToSend(registerRequestName));
        return;
    }
    PelmoraAPI::APICall(
        AccountRequest(registerRequestName, {.r = Operation::Register,
                                             .e = registration.email,
                                             .p = registration.password,
                                             .fid = registration.facebookID,
                                             .ud = std::move(saveText),
                                             .gar = AnalyticsTracker::GetAnalyticsReferrer()}),
        [registration](const std::string& response) { OnRegistered(registration, response); },
        AccountFailures::OnFormFailure);
}

// Makes a readable password from the word list, drawn from the device's secure random source. The
// digest is what gets sent and stored; the readable text travels along in `generatedPassword`
// until `OnRegistered` shows it.
void RegisterWithFacebook(const std::string& email, FacebookID facebookID) {
    Random random = SecureRandom();
    const std::string password = Strings::GenerateReadablePassword(random, Data::PasswordSafeWords(),
                                                                   Strings::PasswordCasing::AsListed);
    RegisterUserAccount({.email = email,
                         .password = PelmoraAPI::PasswordDigest(password),
                         .facebookID = facebookID,
                         .generatedPassword = password});
}

// Uses the download operation purely as a password check: the reply's content is ignored and the
// local record keeps its game state. The new digest replaces the stored one only after the service
// has accepted it.
void ReLogInUser(const std::string& password) {
    const auto onAccepted = [password](const std::string& /*response*/) {
        App::State().pelmoraAPIUserPasswordExpired = false;
        User().pelmora.password = password;
        SaveUserData();
        PopUps::NarratorPopUp(UFS::Out("pelmora_re_login_thank_you"));
    };
    PelmoraAPI::APICall(
        AccountRequest("ReLogInUser", {.r = Operation::Download, .e = User().pelmora.email, .p = password}),
        onAccepted, AccountFailures::OnReLogInFailure);
}

void LinkFacebookIDToUserAccount(const std::string& email, const std::string& password,
                                 FacebookID facebookID) {
    const auto onLinked = [facebookID](const std::string& /*response*/) {
        // An empty ID means that the local record has no account yet, so the linked one is
        // downloaded by its Facebook ID and replaces the record. Otherwise the record is already
        // an account's, and just the Facebook ID is added.
        if (User().pelmora.uniqueID.empty()) {
            DownloadUserAccount({.facebookID = facebookID});
            return;
        }
        User().pelmora.facebookID = facebookID;
        SaveUserData();
        PopUps::NarratorPopUp(UFS::Out("social_network_facebook_account_linked"));
    };
    PelmoraAPI::APICall(
        AccountRequest("LinkFacebookIDToUserAccount",
                       {.r = Operation::LinkFacebook, .e = email, .p = password, .fid = facebookID},
                       linkTimeout),
        onLinked, [](const Failure& failure) { PelmoraAPI::TypicalFailureCallback(failure); });
}

void FacebookAccountFound(const std::string& email, const std::string& password, FacebookID facebookID) {
    // Captures by value, since the button may be pressed long after the references passed in have
    // ended.
    const auto link = [email, password, facebookID] {
        LinkFacebookIDToUserAccount(email, password, facebookID);
    };
    PopUps::NarratorPopUp(
        UFS::Out("social_network_facebook_account_link_existing_account"),
        {.choices = {ChoiceButtonObject{.textID = "pelmora_link_facebook", .onClickFunction = link},
                     ChoiceButtonObject{.textID = "no_thanks", .isWayOut = true}}});
}

// Serves both automatic uploads and those the player asks for. `attemptingManualResync` decides
// whether input is blocked, whether success is announced and which failures are shown.
void UploadUserAccount(const std::string& email, const std::string& password, bool attemptingManualResync) {
    std::optional<std::string> saveText = UploadText();
    if (!saveText) {
        // An automatic upload ends here without a word; otherwise every save of an oversized
        // record would raise the same pop-up.
        if (attemptingManualResync) {
            AccountFailures::OnUploadFailure(TooLargeToSend(uploadRequestName), true);
        }
        return;
    }
    Request request = AccountRequest(
        uploadRequestName, {.r = Operation::Upload, .e = email, .p = password, .ud = std::move(saveText)});
    // Both lines override what `AccountRequest` set up: an upload needs a log-in, and an automatic
    // one must not interrupt play.
    request.userMustBeLoggedIn = true;
    request.blockInteraction = attemptingManualResync;

    const auto onUploaded = [attemptingManualResync](const std::string& response) {
        // A reply without a readable timestamp still counts as a success and stores 0.
        App::State().lastSuccessfulDataUploadTimestampInSeconds =
            AccountReplies::ReadTimestamp(response).value_or(0);
        if (attemptingManualResync) {
            AnnounceConnected();
        }
    };
    // `accountID` is copied when the request is sent. If it left for account 7 and account 9 is
    // current when the answer comes, a device mismatch is dropped, while failures of other
    // categories are still passed on.
    const auto onFailure = [attemptingManualResync,
                            accountID = User().pelmora.accountID](const Failure& failure) {
        // The last upload of a log-out is answered after it. That must not log out, and wipe, the next
        // record.
        const bool isStale = accountID != User().pelmora.accountID;
        if (!isStale || failure.category != FailureCategory::UniqueDeviceCodeMismatch) {
            AccountFailures::OnUploadFailure(failure, attemptingManualResync);
        }
    };
    PelmoraAPI::APICall(request, onUploaded, onFailure);
}

void ConnectionTest(const std::string& email, const std::string& password) {
    // Cleared before the request goes out, so the test does not start from an offline time noted
    // earlier.
    App::State().pelmoraAPIOfflineTimestamp = 0;

    Request request = AccountRequest("ConnectionTest", {.r = Operation::ConnectionTest});
    // Both are needed for a log-in check. With only one of them the request stays a plain test of
    // whether the service answers.
    if (!email.empty() && !password.empty()) {
        request.postData.e = email;
        request.postData.p = password;
        request.userMustBeLoggedIn = true;
    }
    PelmoraAPI::APICall(
        request, [](const std::string& /*response*/) { AnnounceConnected(); }, AccountFailures::Tell);
}

void InvalidLogin() {
    PopUps::ShowReLoginForm({.showLoginExpiredMessage = true});
}

// Nothing is cleared by the call itself: the record stays until the player presses the button.
void LogOut(const std::string& message) {
    PopUps::NarratorPopUp(message,
                          {.choices = {SlimChoice("continue", [] { ClearSaveDataAndRestartApp(); })}});
}

void DeviceChangedRestartApp() {
    LogOut(UFS::Out("logged_out"));
}

} // namespace wickerlore::UserData
