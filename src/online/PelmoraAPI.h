#pragma once

#include "online/PelmoraProtocol.h"

#include <functional>
#include <string>

/// The client of Pelmora, the account service.
namespace wickerlore::PelmoraAPI {

struct Request {
    /// The game's own name for the request, for the log and for error reports.
    std::string requestName;
    PostData postData;
    /// In seconds of real time, whatever the game does meanwhile.
    double timeout = 15;
    bool userMustBeLoggedIn = true;
    bool blockInteraction = true;
    bool bypassConnectionCheck = false;
};

using SuccessCallback = std::function<void(const std::string& response)>;
using FailureCallback = std::function<void(const Failure& failure)>;

/// Starts probing the service, if there is one.
void SetupInternetConnectivityMonitor();

/// Exactly one of the callbacks runs, once: before this returns when the request is refused, otherwise on
/// a later frame. With no account host the service counts as offline, and every request is refused.
void APICall(const Request& request, SuccessCallback onSuccess, FailureCallback onFailure);

/// The standard reaction to each category. An empty `apiOfflineMessage` stands for the usual one.
void TypicalFailureCallback(const Failure& failure, const std::string& apiOfflineMessage = {});

/// Sends the player's feedback and tells them how it went.
void SendEmail(bool isLoggedIn, const std::string& email, const std::string& message);

void SetPelmoraAPIOfflineStatusToOnline();

} // namespace wickerlore::PelmoraAPI
