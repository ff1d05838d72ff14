#pragma once

#include <string>

/// The code by which the account service tells this installation from others.
namespace wickerlore::UserData {

/// Makes a new code of 32 hexadecimal characters.
[[nodiscard]] std::string GetUniqueDeviceCode();

/// Takes the record's code as the application's, or makes one when neither has any.
void UpdateUniqueDeviceCode();

} // namespace wickerlore::UserData
