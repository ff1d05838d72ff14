#pragma once

#include "model/save/UserStructure.h"
#include "support/server/AccountService.h"

/// What the stand-in service holds for a record's account.
namespace wickerlore::play {

/// The account that `account` is logged in to, active on this device and without a game state.
[[nodiscard]] inline standin::Account StandInAccount(const AccountVars& account) {
    return {.uniqueID = account.uniqueID,
            .accountID = account.accountID,
            .email = account.email,
            .password = account.password,
            .uniqueDeviceCode = account.uniqueDeviceCode};
}

} // namespace wickerlore::play
