#pragma once

#include "model/save/UserStructure.h"

#include <string>
#include <vector>

/// What holds for every game state that the game has taken in, however broken what it read: a check written
/// apart from the sweep that brings it about, shared by the unit tests, the fuzzers and the monkey.
namespace wickerlore::RecordRules {

/// One line for each rule that the state breaks, naming the key; empty for a sound state.
[[nodiscard]] std::vector<std::string> BrokenRules(const AppVars& vars);

/// The same for an account section, whose texts are each empty or of their plausible form.
[[nodiscard]] std::vector<std::string> BrokenRules(const AccountVars& account);

} // namespace wickerlore::RecordRules
