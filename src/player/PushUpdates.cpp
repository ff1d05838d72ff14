/*
 * Fetches what the account service has waiting for the player and carries it out: gems, news of an
 * app version, or an order to download the account again. The reply is read into a list of
 * variants, and each one is handed to the Apply overload for its type. The list can also come from
 * an account download, and its source is passed along because the download order must be treated
 * differently there.
 */
#include "player/PushUpdates.h"

#include "core/AppState.h"
#include "core/UFS.h"
#include "online/PelmoraAPI.h"
#include "online/URLNavigator.h"
#include "player/Account.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "ui/popups/PortraitPopUps.h"
#include "utils/Strings.h"

namespace wickerlore::UserData {
namespace {

using PelmoraAPI::FailureCategory;

void Apply(const GiveGems& gift, PushSource /*source*/) {
    GivePlayerGemsMagicScrollsAndSave(gift.amount, Currency::Gems,
                                      {.title = UFS::Out("gifted_gems", {gift.amount}),
                                       .message = UFS::OutAlternate("gifted_gems", {gift.amount})});
}

void Apply(const AppVersion& announced, PushSource /*source*/) {
    std::string& latest = App::State().latestAvailableAppVersion;
    // Once a version is noted, later announcements are dropped, so the pop-up does not return with
    // each fetch. The version is noted even when it is no newer than this one.
    if (!latest.empty()) {
        return;
    }
    latest = announced.version;
    if (Strings::GetVersionNumberFromString(latest) >
        Strings::GetVersionNumberFromString(App::versionNumber)) {
        PopUps::NarratorPopUp(UFS::Out("new_version_available"),
                              {.choices = {SlimChoice("app_version_get_update",
                                                      [] { URLNavigator::NavigateToAppStoreURL(false); }),
                                           WayOut(SlimChoice("no_thanks"))}});
    }
}

/// Ignored inside a download, which would otherwise ask for the next one for ever.
void Apply(ForceUpdateLocalData /*order*/, PushSource source) {
    const AccountVars& account = User().pelmora;
    bool& isUnderWay = App::State().pelmoraAPIAttemptingToForceLocalDataUpdate;
    // Without an account there is nothing to download. The flag also stops a second order in the
    // same list from starting a second download.
    if (source == PushSource::DownloadedAccount || account.accountID.empty() || isUnderWay) {
        return;
    }
    isUnderWay = true;
    DownloadUserAccount(
        {.email = account.email, .password = account.password, .updateUniqueDeviceCode = true});
}

// Turns the empty login of a player without an account into absent request fields.
std::optional<std::string> UnlessEmpty(const std::string& text) {
    return text.empty() ? std::nullopt : std::optional(text);
}

} // namespace

void DownloadPushUpdates(const std::string& email, const std::string& encryptedPassword,
                         std::function<void()> afterPushUpdatesDelivered) {
    // Both handlers hold their own copy of the callback, since either may be the one that runs.
    const auto onSuccess = [afterPushUpdatesDelivered](const std::string& response) {
        ApplyPushUpdates(AccountReplies::ReadPushUpdates(response));
        afterPushUpdatesDelivered();
    };
    const auto onFailure = [afterPushUpdatesDelivered](const PelmoraAPI::Failure& failure) {
        // Only these two failures need action. Any other passes silently, and the callback below
        // still runs, so whoever waits for the updates is not held up.
        if (failure.category == FailureCategory::UniqueDeviceCodeMismatch) {
            DeviceChangedRestartApp();
        } else if (failure.category == FailureCategory::InvalidLogin) {
            InvalidLogin();
        }
        afterPushUpdatesDelivered();
    };
    PelmoraAPI::APICall({.requestName = "DownloadPushUpdates",
                         .postData = {.r = PelmoraAPI::Operation::PushUpdates,
                                      .e = UnlessEmpty(email),
                                      .p = UnlessEmpty(encryptedPassword),
                                      .udc = App::State().uniqueDeviceCode},
                         .userMustBeLoggedIn = false,
                         .blockInteraction = false},
                        onSuccess, onFailure);
}

void ApplyPushUpdates(const std::vector<PushUpdate>& pushUpdates, PushSource source) {
    for (const PushUpdate& pushUpdate : pushUpdates) {
        // The overload is chosen at compile time, so a new kind of update needs an Apply of its
        // own. Updates run in the order of the list.
        std::visit([source](const auto& update) { Apply(update, source); }, pushUpdate);
    }
}

} // namespace wickerlore::UserData
