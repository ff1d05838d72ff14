#pragma once

#include "model/Enums.h"

#include <string>

/// The upgrade levels of the hosted screen now showing: the played character's on the gameplay screen, the
/// screen's own on any other.
namespace wickerlore::UserData {

/// A level that is not stored yet is stored as 0.
[[nodiscard]] double GetChoiceUpgradeLevel(const std::string& ID);

/// Sets, increases or decreases a level. It does not save.
void SetChoiceUpgradeLevel(const std::string& ID, ModType method, double amount);

} // namespace wickerlore::UserData
