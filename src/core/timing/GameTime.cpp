/*
 * Sets the game clock from the account service or the device, and works out how long the player
 * was away. RefreshGameTime decides whether a new time is needed and hands it to SetGameTime,
 * which stamps the shared state and settles the prison time. HasTimestampExpired reads the clock
 * kept in that state, not the device's.
 */
#include "core/timing/GameTime.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Debug.h"
#include "model/AccountReplies.h"
#include "online/PelmoraAPI.h"
#include "platform/Device.h"
#include "player/UserData.h"
#include "utils/Maths.h"

#include <algorithm>
#include <cmath>

namespace wickerlore::App {
namespace {

constexpr double secondsBetweenRefreshes = 1800;
constexpr double timeRequestTimeout = 5;

void SettlePrisonTime(double secondsSinceLastVisit) {
    double& prisonTime = UserData::User().appVars.prisonTime;
    // After 200 seconds away, a term of 500 drops to 300; after 900 it stops at 0. A time 60
    // seconds before the last save gives -60, which sets the term to 60 whatever it was.
    prisonTime = secondsSinceLastVisit < 0 ? -secondsSinceLastVisit
                                           : std::max(prisonTime - secondsSinceLastVisit, 0.0);
    Debug::Trace("[SetGameTime] Prison time is now: {}", prisonTime);
}

} // namespace

void SetGameTime(double timestamp) {
    Debug::Trace("[SetGameTime]  Game time set to: {}", timestamp);
    AppState& state = State();
    const double lastSave = UserData::User().appVars.lastSaveTimestamp.value_or(0);
    // Without a save the clock's previous value serves, so it must be read before it is
    // overwritten below.
    const double reference = lastSave != 0 ? lastSave : state.currentTimestampInSeconds;
    state.lastTimestampRefresh = timestamp;
    state.currentTimestampInSeconds = timestamp;
    // With neither to compare against, the difference would be the whole timestamp, so it counts
    // as no absence.
    state.secondsSinceLastVisit = reference == 0 ? 0 : Maths::ToInt(timestamp - reference);
    if (UserData::HasUser()) {
        SettlePrisonTime(state.secondsSinceLastVisit);
    }
    Debug::Trace("[SetGameTime] Seconds since last visit: {}", state.secondsSinceLastVisit);
}

double GetUTCDeviceTimeInSeconds() {
    return Maths::Round(Device().clock.UnixTimeMs() / 1000);
}

void RefreshGameTime(std::function<void()> afterRefreshGameTime, bool bypassConnectionCheck) {
    const auto goOn = [then = std::move(afterRefreshGameTime)] {
        if (then) {
            then();
        }
    };
    const double lastRefresh = State().lastTimestampRefresh;
    // Zero means that no refresh has happened yet. After one at 10000, a call at 11799 goes on at
    // once and one at 11800 asks again.
    if (lastRefresh != 0 && !HasTimestampExpired(lastRefresh, secondsBetweenRefreshes)) {
        Debug::Trace(
            "[RefreshGameTime] No need to refresh game time - will calculate time difference instead");
        goOn();
        return;
    }
    const auto setTime = [goOn](std::optional<double> serverTime) {
        // A failed request arrives here without a time and takes the device's, so the caller's
        // function runs either way.
        SetGameTime(serverTime.value_or(GetUTCDeviceTimeInSeconds()));
        goOn();
    };
    PelmoraAPI::APICall(
        {.requestName = "ServerDateTime",
         .postData = {.r = PelmoraAPI::Operation::Timestamp},
         .timeout = timeRequestTimeout,
         .userMustBeLoggedIn = false,
         .blockInteraction = false,
         .bypassConnectionCheck = bypassConnectionCheck},
        [setTime](const std::string& reply) { setTime(AccountReplies::ReadTimestamp(reply)); },
        [setTime](const PelmoraAPI::Failure&) { setTime(std::nullopt); });
}

bool HasTimestampExpired(double timestamp, double expiryInSeconds) {
    const double now = State().currentTimestampInSeconds;
    Debug::Trace("[Timestamp] Now: {}, stamped: {}, expiry: {}", now, timestamp, expiryInSeconds);
    // Comparisons with NaN are false, so it needs its own test.
    return std::isnan(timestamp) || now - timestamp >= expiryInSeconds;
}

PelmoraAPIStatus GetPelmoraAPIStatus() {
    if (!UserData::HasUser()) {
        return PelmoraAPIStatus::NotConnected;
    }
    const AccountVars& account = UserData::User().pelmora;
    // The offline flag outranks a missing account, so the answer can be Offline even with an empty
    // accountID.
    if (State().pelmoraAPIOffline) {
        return PelmoraAPIStatus::Offline;
    }
    if (account.accountID.empty()) {
        return PelmoraAPIStatus::NotConnected;
    }
    return account.HasFailedSyncData() ? PelmoraAPIStatus::Offline : PelmoraAPIStatus::Online;
}

} // namespace wickerlore::App
