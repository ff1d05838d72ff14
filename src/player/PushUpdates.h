#pragma once

#include "model/AccountReplies.h"

#include <functional>
#include <string>
#include <vector>

/// The news, gifts and orders that the account service has waiting for this player.
namespace wickerlore::UserData {

/// Fetches and applies the updates. `afterPushUpdatesDelivered` runs once, whatever becomes of the request.
/// Without an account, `email` and `encryptedPassword` are empty.
void DownloadPushUpdates(const std::string& email, const std::string& encryptedPassword,
                         std::function<void()> afterPushUpdatesDelivered);

enum class PushSource { Request, DownloadedAccount };

void ApplyPushUpdates(const std::vector<PushUpdate>& pushUpdates, PushSource source = PushSource::Request);

} // namespace wickerlore::UserData
