#pragma once

#include "model/save/RecordSweep.h"
#include "model/save/UserStructure.h"

#include <string_view>

/// What the account section may hold, whether it was stored on this device or downloaded. No account and no
/// device gives a text that breaks these rules, so one that does was planted, and reads as none.
namespace wickerlore::AccountSweep {

/// A password digest: 32 lower-case hexadecimal digits.
[[nodiscard]] bool IsDigest(std::string_view text);

/// A device code as the account service may hold it: 1 to 64 letters of either case, digits and "-". The
/// game makes codes of 32 lower-case hexadecimal digits, but the account's active code may have come from
/// elsewhere, and a code that is changed here no longer matches it.
[[nodiscard]] bool IsDeviceCode(std::string_view text);

/// An id of the account service: 1 to 64 letters, digits, "-" and "_". The unique id becomes part of a link.
[[nodiscard]] bool IsIdentifier(std::string_view text);

/// "name@domain" in at most 254 bytes, none of them a space or a control character.
[[nodiscard]] bool IsEmailAddress(std::string_view text);

/// Empties each text that breaks its rule, and the game makes a new device code where that one is empty. The
/// mends name their keys from the record ("pelmora.uniqueDeviceCode") and tell a text by its length alone,
/// since the section holds the log-in.
[[nodiscard]] RecordSweep::Mends Sweep(AccountVars& account);

} // namespace wickerlore::AccountSweep
