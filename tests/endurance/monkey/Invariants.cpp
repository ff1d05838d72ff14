/*
 * Turns signs of trouble that the game keeps about itself into a thrown Finding. CheckState looks
 * at the live state and changes nothing, which lets FindWayBackToEarning call it after each step;
 * CheckNames asks the driver instead, and Monkey::Restart calls it before the game goes down.
 */
#include "endurance/monkey/Invariants.h"

#include "core/AppState.h"
#include "core/timing/Clock.h"
#include "endurance/monkey/Finding.h"
#include "player/UserData.h"
#include "support/model/RecordRules.h"

#include <fmt/format.h>

namespace wickerlore::monkey {

void CheckState() {
    if (App::AppClock().FailureCount() > 0) {
        throw Finding("A clock function was dropped for an error.");
    }
    if (App::State().saveDataWasCorrupt) {
        throw Finding("The game could not read its own save.");
    }
    // The structs themselves, because the save text would have its broken numbers mended.
    for (const auto& broken : {RecordRules::BrokenRules(UserData::User().appVars),
                               RecordRules::BrokenRules(UserData::User().pelmora)}) {
        // The first structure with a broken rule ends the check, so faults in pelmora stay
        // unreported while appVars has some.
        if (!broken.empty()) {
            throw Finding(fmt::format("The record breaks its rules: {}.", fmt::join(broken, "; ")));
        }
    }
}

void CheckNames(const play::Driver& driver) {
    const play::MissingNames missing = driver.Missing();
    if (!missing.assets.empty() || !missing.texts.empty()) {
        throw Finding(fmt::format("Missing assets: [{}]; missing texts: [{}].",
                                  fmt::join(missing.assets, ", "), fmt::join(missing.texts, ", ")));
    }
}

} // namespace wickerlore::monkey
