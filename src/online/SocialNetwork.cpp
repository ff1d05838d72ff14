/*
 * Runs two flows over the device's sharing service: a Facebook log-in that ends in an account
 * call, and a share that ends in analytics and the caller's function. Setup must come first,
 * because the flags it raises are what the checks read before the service pointers are
 * dereferenced. A log-in spans several callbacks, so its purpose waits in run-local state from
 * FacebookConnect through OnFacebookEvent to ProfileArrived, which takes it out. A share keeps no
 * such state: what its ending needs travels in the callback, and input stays locked until that
 * callback runs.
 */
#include "online/SocialNetwork.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/DeviceInfo.h"
#include "core/InputLock.h"
#include "core/RunLocal.h"
#include "core/UFS.h"
#include "model/AccountReplies.h"
#include "online/AnalyticsTracker.h"
#include "platform/Device.h"
#include "platform/Sharing.h"
#include "player/Account.h"
#include "player/UserData.h"
#include "ui/popups/PortraitPopUps.h"

#include <fmt/core.h>

#include <utility>

namespace wickerlore::SocialNetwork {
namespace {

using platform::FacebookEvent;
using platform::ShareResult;

constexpr double shareSheetPopOverPosition = 800;

// Holds a value only while a log-in is under way; when it is empty, late or unasked events and
// profiles do nothing.
struct PendingLogIn {
    std::optional<FacebookRequestType> type;
};

std::optional<FacebookRequestType>& CurrentFacebookRequestType() {
    return RunLocal<PendingLogIn>().type;
}

// Dereferences a pointer that is null on devices without sharing, so call it only once Setup has
// found the service.
platform::Sharing& Service() {
    return *App::Device().sharing;
}

platform::Facebook& Facebook() {
    return *Service().FacebookService();
}

void ShowUrgentError(std::string_view textID) {
    PopUps::ErrorPopUp(UFS::Out(textID), {.hasDisplayPriority = true});
}

void ReportUnavailable(std::string_view feature) {
    AnalyticsTracker::TrackError(fmt::format("[SocialNetwork] {} is not available on your device: {}",
                                             feature, ToText(App::Profile().platform)));
}

/// Each check tells the player when it fails.
bool CheckSharing() {
    if (!App::State().socialNetworkSupported) {
        ShowUrgentError("social_network_feature_unavailable");
        ReportUnavailable("Social sharing");
        return false;
    }
    return true;
}

bool CheckFacebook() {
    if (!App::State().facebookSupported) {
        ShowUrgentError("social_network_facebook_connect_unavailable");
        ReportUnavailable("Facebook Connect");
        return false;
    }
    return true;
}

bool CheckTwitter() {
    if (!Service().IsTweetSheetAvailable()) {
        ShowUrgentError("social_network_twitter_unavailable");
        ReportUnavailable("Twitter");
        return false;
    }
    return true;
}

// The order matters: a failed CheckSharing short-circuits the rest, so CheckTwitter does not reach
// Service() with a null pointer. At most one error is shown, and Message needs only the first
// check.
bool CheckShareMethod(ShareMethod method) {
    return CheckSharing() && (method != ShareMethod::Facebook || CheckFacebook()) &&
           (method != ShareMethod::Twitter || CheckTwitter());
}

// Linking uses the credentials of the current account and ignores the profile's address; the other
// two types both start an account download and differ only in its kind.
void UseProfile(FacebookRequestType type, FacebookID facebookID, const std::string& email) {
    if (type == FacebookRequestType::Link) {
        const AccountVars& account = UserData::User().pelmora;
        UserData::LinkFacebookIDToUserAccount(account.email, account.password, facebookID);
        return;
    }
    const auto kind = type == FacebookRequestType::Connect ? UserData::DownloadKind::Connect
                                                           : UserData::DownloadKind::Download;
    UserData::DownloadUserAccount({.email = email, .facebookID = facebookID, .requestType = kind});
}

void ProfileArrived(const platform::FacebookProfileResult& result) {
    // Taking the request out at once means a second profile is ignored. If a log-in was replaced
    // while its profile loaded, the first profile to arrive is used for the newer type.
    const std::optional<FacebookRequestType> type = std::exchange(CurrentFacebookRequestType(), std::nullopt);
    if (!type) {
        return;
    }
    const auto facebookID =
        result.profile ? AccountReplies::ReadFacebookID(result.profile->id) : std::nullopt;
    if (!facebookID) {
        ShowUrgentError("social_network_facebook_connect_unable_to_load_profile");
        AnalyticsTracker::TrackError("[SocialNetwork] Profile failed to load: " +
                                     (result.profile ? "its id is not a number" : result.error));
        return;
    }
    // The account service knows a profile without an address by this word.
    UseProfile(*type, *facebookID, result.profile->email.value_or("null"));
}

void EndLogIn(std::string_view textID) {
    CurrentFacebookRequestType().reset();
    ShowUrgentError(textID);
}

void OnFacebookEvent(FacebookEvent event) {
    // Without this guard, a log-out that happens while no request is pending would raise an error
    // pop-up.
    if (!CurrentFacebookRequestType()) {
        return;
    }
    switch (event) {
    case FacebookEvent::LoggedIn:
        // The request stays pending here, since ProfileArrived still needs its type; the other
        // events end it.
        Facebook().RequestOwnProfile("email", ProfileArrived);
        break;
    case FacebookEvent::LoggedOut:
        EndLogIn("social_network_facebook_connect_logged_out");
        break;
    case FacebookEvent::LoginCancelled:
        EndLogIn("social_network_facebook_connect_cancelled");
        break;
    case FacebookEvent::LoginFailed:
        EndLogIn("social_network_facebook_connect_log_in_failed");
        break;
    }
}

// For a Message share the result's ending is ignored: even Failed is tracked as "Message Share
// Success". Only Facebook adds the result's detail to that label, as in "Facebook Share Success: "
// followed by the detail.
void ReportShare(ShareMethod method, const std::string& linkUrl, const ShareResult& result) {
    const std::string_view network = ToText(method);
    const std::string action = fmt::format("{} Share", network);
    const bool isFacebook = method == ShareMethod::Facebook;

    // The system sheet does not tell its endings apart reliably, so each counts as a success.
    switch (method == ShareMethod::Message ? ShareResult::Ending::Finished : result.ending) {
    case ShareResult::Ending::Finished:
        AnalyticsTracker::TrackEvent("SocialNetwork", action,
                                     action + " Success" + (isFacebook ? ": " + result.detail : ""));
        AnalyticsTracker::TrackSocialEvent(network, "Share", linkUrl);
        break;
    case ShareResult::Ending::Cancelled:
        AnalyticsTracker::TrackEvent("SocialNetwork", action, action + " Cancelled");
        break;
    case ShareResult::Ending::Failed:
        PopUps::ErrorPopUp(UFS::Out(isFacebook ? "social_network_facebook_failed_message"
                                               : "social_network_twitter_failed_message"));
        AnalyticsTracker::TrackError(
            fmt::format("[SocialNetwork] {} share error: {}", network, result.detail));
        break;
    }
}

// Only the Facebook dialog receives the link and the image. The tweet sheet gets the description
// alone and the system sheet the title and description, so for these two the link reaches only the
// analytics.
void OpenDialog(ShareMethod method, const SharedContent& content, platform::ShareCallback onEnd) {
    switch (method) {
    case ShareMethod::Facebook:
        Facebook().ShowShareDialog({.title = content.title,
                                    .text = content.description,
                                    .linkUrl = content.linkUrl,
                                    .imageUrl = content.imageUrl},
                                   std::move(onEnd));
        break;
    case ShareMethod::Twitter:
        Service().ShowTweetSheet(content.description, std::move(onEnd));
        break;
    case ShareMethod::Message:
        Service().ShowShareSheet({.subject = content.title,
                                  .text = content.description,
                                  .popOverX = shareSheetPopOverPosition,
                                  .popOverY = shareSheetPopOverPosition},
                                 std::move(onEnd));
        break;
    }
}

} // namespace

void Setup() {
    if (App::Device().sharing == nullptr) {
        ReportUnavailable("Social sharing");
        return;
    }
    App::State().socialNetworkSupported = true;
    if (platform::Facebook* facebook = Service().FacebookService()) {
        facebook->Initialize(App::facebookAppID, OnFacebookEvent);
        App::State().facebookSupported = true;
    }
}

void FacebookConnect(FacebookRequestType facebookRequestType) {
    if (!CheckFacebook()) {
        return;
    }
    // Set before either branch, as OnFacebookEvent drops an event that finds no request.
    CurrentFacebookRequestType() = facebookRequestType;
    if (Facebook().IsAuthenticated()) {
        OnFacebookEvent(FacebookEvent::LoggedIn);
    } else {
        Facebook().LogIn("public_profile,email");
    }
}

void Share(ShareMethod shareMethod, const SharedContent& content, std::function<void()> onCompleteFunction) {
    // An empty std::function throws when called, hence the test inside the wrapper.
    const auto complete = [onComplete = std::move(onCompleteFunction)] {
        if (onComplete) {
            onComplete();
        }
    };
    // A refused share runs the function before Share returns and never locks input.
    if (!CheckShareMethod(shareMethod)) {
        complete();
        return;
    }
    App::UserInteraction(Input::LockedWithOverlay);
    OpenDialog(shareMethod, content,
               [shareMethod, linkUrl = content.linkUrl, complete](const ShareResult& result) {
                   // Input comes back first, so a failure's pop-up and the caller's function run
                   // with the lock already lifted.
                   App::UserInteraction(Input::On);
                   ReportShare(shareMethod, linkUrl, result);
                   complete();
               });
}

} // namespace wickerlore::SocialNetwork
