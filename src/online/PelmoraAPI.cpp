/*
 * Sends requests to the account service and acts on what comes back. `APICall` either refuses a
 * request on the spot or posts it with a `Call` bound to `Complete`, which unlocks input, has the
 * reply classified, updates the offline status and runs one callback. That status lives in the app
 * state and feeds back into `ReasonToRefuse`, so after an offline failure new requests are held
 * off for a while. `TypicalFailureCallback` is a shared reaction that callers can use inside their
 * own.
 */
#include "online/PelmoraAPI.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/UFS.h"
#include "model/AccountReplies.h"
#include "online/AnalyticsTracker.h"
#include "platform/Device.h"
#include "player/Account.h"
#include "player/UserData.h"
#include "ui/popups/PortraitPopUps.h"

namespace wickerlore::PelmoraAPI {
namespace {

/// A request that has been sent, and who waits for it.
struct Call {
    // The name and the timeout are copies, because the caller's `Request` may be gone by the time
    // the reply arrives.
    std::string requestName;
    double timeout = 0;
    SuccessCallback onSuccess;
    FailureCallback onFailure;
};

bool HasService() {
    return !App::Launch().accountHost.empty();
}

std::string ServiceURL(std::string_view path) {
    return fmt::format("https://{}{}", App::Launch().accountHost, path);
}

void NoteForDebugBox(const std::string& requestName, std::string_view state) {
    if (App::CurrentMode() == Mode::Debug) {
        App::State().debugBoxLastPelmoraAPICall = {.requestName = requestName,
                                                   .state = AccountReplies::Redacted(state)};
    }
}

void LogRequest(const std::string& requestName, const platform::HttpRequest& request) {
    if (App::CurrentMode() != Mode::Debug) {
        return;
    }
    Debug::Trace("[Pelmora API] Request ({}): POST {}", requestName, request.url);
    for (const auto& [name, value] : request.fields) {
        // The save text holds the password digest too.
        const bool isSecret = name == "p" || name == "ud";
        // A secret is logged by its size alone: a `p` of 32 characters appears as "p=(32 bytes)".
        Debug::Trace("[Pelmora API]   {}={}", name,
                     isSecret ? fmt::format("({} bytes)", value.size()) : value);
    }
}

void SetOffline() {
    AppState& state = App::State();
    // Only the step from online to offline asks for the pop-out. A failure while already offline
    // just renews the timestamp, which starts the waiting period afresh.
    if (!std::exchange(state.pelmoraAPIOffline, true)) {
        state.showPelmoraStatusPopOut = true;
    }
    state.pelmoraAPIOfflineTimestamp = state.currentTimestampInSeconds;
}

// When the period is over the offline flag stays set, but requests go out again, and a reply that
// proves the service online clears it. Were the period 60 seconds, a failure at 1000 would hold
// back a request at 1059 and let one through at 1060.
bool IsWaitingAfterOffline() {
    const AppState& state = App::State();
    return state.pelmoraAPIOffline && state.pelmoraAPIOfflineTimestamp > 0 &&
           state.currentTimestampInSeconds - state.pelmoraAPIOfflineTimestamp <
               App::pelmoraAPIOfflineWaitingPeriodInSeconds;
}

// The order decides which reason is given when several apply: the connection comes before the
// service, and an expired login before a missing one. `bypassConnectionCheck` skips only the first
// test, so the waiting period still holds for such a request.
std::optional<FailureCategory> ReasonToRefuse(const Request& request) {
    if (!request.bypassConnectionCheck && !App::Device().reachability.IsReachable()) {
        return FailureCategory::NoInternetConnection;
    }
    if (!HasService() || IsWaitingAfterOffline()) {
        return FailureCategory::APIOffline;
    }
    if (request.userMustBeLoggedIn && App::State().pelmoraAPIUserPasswordExpired) {
        return FailureCategory::LoginExpired;
    }
    // `HasUser` is tested first, so that `User()` is read only when there is a user.
    if (request.userMustBeLoggedIn && (!UserData::HasUser() || UserData::User().pelmora.uniqueID.empty())) {
        return FailureCategory::NotLoggedIn;
    }
    return std::nullopt;
}

void Complete(const Call& call, const platform::HttpResponse& response) {
    const std::string url = ServiceURL(App::pelmoraAPIPath);
    const bool timedOut = response.outcome == platform::HttpOutcome::TimedOut;
    if (timedOut) {
        AnalyticsTracker::TrackError(
            fmt::format("[Pelmora API] URL Request Timed Out ({} Seconds) for request ({}) at url: {}",
                        call.timeout, call.requestName, url));
    }
    // Input is unlocked and the timing ended before either callback runs. A callback may therefore
    // lock input again or send a request of its own, and nothing here undoes it afterwards.
    App::UserInteraction(Input::On);
    AnalyticsTracker::TrackCustomTimingEnd(
        "Assets", "Loading Time",
        fmt::format("Loading Time of URL{}: {}", timedOut ? " (timed out)" : "", url));

    const std::optional<std::string> reply = ReplyText(response);
    const Verdict verdict = Classify(reply);
    NoteForDebugBox(call.requestName, reply.value_or("Failed to respond (null response)"));
    // The status is brought up to date before the callbacks, because a request sent from one of
    // them is judged by it in `ReasonToRefuse`.
    if (verdict.provesOnline) {
        SetPelmoraAPIOfflineStatusToOnline();
    } else if (verdict.failure == FailureCategory::APIOffline) {
        SetOffline();
    }

    if (verdict.failure) {
        call.onFailure({.response = reply.value_or("Null Response"),
                        .requestName = call.requestName,
                        .category = *verdict.failure});
    } else {
        // `Classify` counts a missing reply as a failure, so there is a text to hand over on this
        // path.
        call.onSuccess(*reply);
    }
}

// A request refused before sending has no response, and the report then says "null".
void ReportUnknownError(const Failure& failure) {
    PopUps::ErrorPopUp(UFS::Out("error_unknown"));
    AnalyticsTracker::TrackError(
        fmt::format("[Pelmora API] An unknown error occurred: Request ({}), Response ({})",
                    failure.requestName, failure.response.value_or("null")));
}

void OfferFacebookLink(const Failure& failure) {
    // A reply whose details cannot be read ends as an unknown error, so the player still gets an
    // answer and the response is reported.
    if (const auto account = AccountReplies::ReadFacebookAccountFound(failure.response.value_or(""))) {
        UserData::FacebookAccountFound(account->email, account->password, account->facebookID);
    } else {
        ReportUnknownError(failure);
    }
}

void RegisterFacebookProfile(const Failure& failure) {
    if (const auto account = AccountReplies::ReadRegisterWithFacebook(failure.response.value_or(""))) {
        UserData::RegisterWithFacebook(account->email, account->facebookID);
    } else {
        ReportUnknownError(failure);
    }
}

} // namespace

void SetupInternetConnectivityMonitor() {
    if (HasService()) {
        App::Device().reachability.Start(ServiceURL(App::pelmoraInternetConnectivityTestPath));
    }
}

void APICall(const Request& request, SuccessCallback onSuccess, FailureCallback onFailure) {
    // `ReasonToRefuse` tests for the host as well. This step is what records the offline status in
    // the app state.
    if (!HasService()) {
        SetOffline();
    }
    if (const std::optional<FailureCategory> reason = ReasonToRefuse(request)) {
        Debug::Trace("[Pelmora API] Could not proceed with request ({}) for reason: {}", request.requestName,
                     ToText(*reason));
        // Comes before input is locked and the timing started, so a refusal leaves neither of them
        // open.
        onFailure({.requestName = request.requestName, .category = *reason});
        return;
    }
    // `Complete` lifts the lock, after a timeout too.
    if (request.blockInteraction) {
        App::UserInteraction(Input::LockedWithOverlay);
    }
    platform::HttpRequest post{.url = ServiceURL(App::pelmoraAPIPath),
                               .fields = ToFormFields(request.postData),
                               .timeoutSeconds = request.timeout,
                               .maxReplyBytes = App::pelmoraReplyLimitBytes};
    LogRequest(request.requestName, post);
    NoteForDebugBox(request.requestName, "Fetching...");
    AnalyticsTracker::TrackCustomTimingStart();

    Call call{.requestName = request.requestName,
              .timeout = request.timeout,
              .onSuccess = std::move(onSuccess),
              .onFailure = std::move(onFailure)};
    // The bound function owns the `Call`, which keeps both callbacks alive until the response
    // arrives.
    App::Device().http.Send(std::move(post), std::bind_front(Complete, std::move(call)));
}

void TypicalFailureCallback(const Failure& failure, const std::string& apiOfflineMessage) {
    switch (failure.category) {
    // These two show nothing here, so a caller that wants the player to hear of them must see to
    // it itself.
    case FailureCategory::NoInternetConnection:
    case FailureCategory::MissingDataInRequest:
        break;
    case FailureCategory::APIOffline:
        PopUps::ErrorPopUp(apiOfflineMessage.empty() ? UFS::Out("pelmora_api_offline_default_message")
                                                     : apiOfflineMessage);
        break;
    case FailureCategory::LoginExpired:
        ReportUnknownError(failure);
        break;
    case FailureCategory::NotLoggedIn:
        PopUps::ErrorPopUp(UFS::Out("error_not_logged_in"));
        break;
    case FailureCategory::ErrorMessage:
        PopUps::ErrorPopUp(failure.Detail());
        break;
    case FailureCategory::ErrorLog:
        // The player gets the general message, while the service's details go only to the log and
        // to analytics.
        PopUps::ErrorPopUp(UFS::Out("error_unknown"));
        AnalyticsTracker::TrackError("[Pelmora API] " + failure.Detail());
        break;
    case FailureCategory::FacebookAccountFound:
        OfferFacebookLink(failure);
        break;
    case FailureCategory::RegisterWithFacebook:
        RegisterFacebookProfile(failure);
        break;
    case FailureCategory::UniqueDeviceCodeMismatch:
        UserData::DeviceChangedRestartApp();
        break;
    case FailureCategory::InvalidLogin:
        UserData::InvalidLogin();
        break;
    }
}

void SendEmail(bool isLoggedIn, const std::string& email, const std::string& message) {
    APICall(
        {.requestName = "SendEmail",
         .postData = {.r = Operation::SendEmail,
                      .e = email,
                      .udc = App::State().uniqueDeviceCode,
                      .ili = isLoggedIn,
                      .m = message},
         .userMustBeLoggedIn = false},
        [](const std::string& /*response*/) { PopUps::NarratorPopUp(UFS::Out("email_sent")); },
        [](const Failure& failure) {
            // Given as the offline message, so that a service that is offline is reported as an
            // email that was not sent. An `ErrorLog` failure gets the same words in addition to
            // the general error.
            const std::string notSent = UFS::Out("email_failed_to_send");
            TypicalFailureCallback(failure, notSent);
            if (failure.category == FailureCategory::ErrorLog) {
                PopUps::ErrorPopUp(notSent);
            }
        });
}

// Lets requests through at once, without the rest of the waiting period, and withdraws a pop-out
// that was asked for but not yet shown.
void SetPelmoraAPIOfflineStatusToOnline() {
    AppState& state = App::State();
    state.pelmoraAPIOffline = false;
    state.pelmoraAPIOfflineTimestamp = 0;
    state.showPelmoraStatusPopOut = false;
}

} // namespace wickerlore::PelmoraAPI
