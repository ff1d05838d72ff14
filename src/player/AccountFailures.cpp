/*
 * Turns failed account requests into pop-ups, with a separate reaction for forms, the renewed
 * log-in and uploads. Most failures end in `Tell`, which words a missing connection itself and
 * leaves the rest to `PelmoraAPI::TypicalFailureCallback`. The form and re-log-in paths go through
 * `TellAlways`, so a waiting player always gets an answer.
 */
#include "player/AccountFailures.h"

#include "core/AppState.h"
#include "core/UFS.h"
#include "model/AccountReplies.h"
#include "online/AccountForms.h"
#include "online/AnalyticsTracker.h"
#include "online/PelmoraAPI.h"
#include "ui/popups/PortraitPopUps.h"

#include <fmt/core.h>

namespace wickerlore::AccountFailures {
namespace {

using PelmoraAPI::Failure;
using PelmoraAPI::FailureCategory;

/// A submitted form is never met with silence, not even for the one category that `Tell` passes over.
void TellAlways(const Failure& failure) {
    if (failure.category != FailureCategory::MissingDataInRequest) {
        Tell(failure);
        return;
    }
    PopUps::ErrorPopUp(UFS::Out("error_unknown"));
    AnalyticsTracker::TrackError(
        fmt::format("[Pelmora API] An unknown error occurred: Request ({}), Response ({})",
                    failure.requestName, failure.response.value_or("null")));
}

} // namespace

// The reply is quoted through `AccountReplies::Redacted`, as this text can travel on into error
// reports.
Failure MalformedReply(const std::string& requestName, std::string_view response) {
    return {.response = fmt::format("{}: [{}] A malformed object was returned. Response: {}",
                                    ToText(FailureCategory::ErrorLog), requestName,
                                    AccountReplies::Redacted(response)),
            .requestName = requestName,
            .category = FailureCategory::ErrorLog};
}

void Tell(const Failure& failure) {
    if (failure.category == FailureCategory::NoInternetConnection) {
        PopUps::ErrorPopUp(UFS::Out("no_internet_connection"));
    } else {
        PelmoraAPI::TypicalFailureCallback(failure);
    }
}

void OnFormFailure(const Failure& failure) {
    switch (failure.category) {
    case FailureCategory::FacebookAccountFound:
    case FailureCategory::RegisterWithFacebook:
    case FailureCategory::UniqueDeviceCodeMismatch:
        // Returns instead of breaking, so that `ShowPelmoraForm` below does not get in the way of
        // the flow started here.
        PelmoraAPI::TypicalFailureCallback(failure);
        return;
    case FailureCategory::InvalidLogin:
        PopUps::ErrorPopUp(UFS::Out("invalid_login"));
        break;
    default:
        TellAlways(failure);
        break;
    }
    PopUps::ShowPelmoraForm();
}

void OnReLogInFailure(const Failure& failure) {
    if (failure.category == FailureCategory::InvalidLogin) {
        // Shown over the form that is already open, which is then offered afresh.
        PopUps::ErrorPopUp(UFS::Out("pelmora_incorrect_password"), {.displayOverExistingPopUp = true});
        PopUps::ShowReLoginForm();
        return;
    }
    TellAlways(failure);
    // These two categories lift the expired mark although no password was accepted; after others,
    // such as a missing connection, it stays set.
    if (failure.category == FailureCategory::APIOffline || failure.category == FailureCategory::NotLoggedIn) {
        App::State().pelmoraAPIUserPasswordExpired = false;
    }
}

void OnUploadFailure(const Failure& failure, bool attemptingManualResync) {
    const bool isOffline = failure.category == FailureCategory::APIOffline;
    // Only unreachability is silenced. A device mismatch, for example, is reported even for an
    // automatic upload.
    if (!attemptingManualResync && (isOffline || failure.category == FailureCategory::NoInternetConnection)) {
        return;
    }
    // An offline service gets this far only on a manual attempt, so automatic ones add no error
    // event.
    if (isOffline) {
        AnalyticsTracker::TrackError("[Pelmora] Upload error occurred: " + failure.response.value_or("null"));
    }
    Tell(failure);
}

} // namespace wickerlore::AccountFailures
