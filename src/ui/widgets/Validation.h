#pragma once

#include <string_view>

/// The checks of the forms' inputs. Each trims the text and then looks for an acceptable stretch anywhere in
/// it, so what stands before or after that stretch does not matter.
namespace wickerlore::Validation {

using Check = bool (*)(std::string_view text);

/// Holds something like "a@b.cd", in lower case.
[[nodiscard]] bool isValidEmail(std::string_view text);

/// Holds three allowed characters in a row.
[[nodiscard]] bool isValidPassword(std::string_view text);

/// Holds five allowed characters in a row.
[[nodiscard]] bool isValidMessage(std::string_view text);

[[nodiscard]] bool isValidSearchString(std::string_view text);

} // namespace wickerlore::Validation
