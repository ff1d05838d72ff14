#pragma once

#include "model/save/RecordSweep.h"
#include "model/save/UserStructure.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace wickerlore {

/// An entry of the account service's update list that the game acts on.
struct GiveGems {
    /// Finite and above 0.
    double amount = 0;
};
struct AppVersion {
    std::string version;
};
struct ForceUpdateLocalData {};

using PushUpdate = std::variant<GiveGems, AppVersion, ForceUpdateLocalData>;

/// The reply to a download.
struct DownloadedAccount {
    /// None when the reply gives no usable time, or one that no true clock shows.
    std::optional<double> timestamp;
    /// Its device code is that of the account's active device.
    AccountVars pelmora;
    /// None for an account that holds no game state.
    std::optional<AppVars> appVars;
    /// What the sweeps changed in the game state and in the account's fields.
    RecordSweep::Mends mended;
    std::vector<PushUpdate> pushUpdates;
    /// Top-level keys that the protocol does not have.
    std::vector<std::string> unexpectedKeys;
};

/// The reply to a registration.
struct RegisteredAccount {
    std::optional<double> timestamp;
    std::string uniqueID;
    std::string accountID;
};

/// What a failure "Facebook Account Found" or "Register With Facebook" carries. The second has no password.
struct FacebookAccount {
    std::string email;
    std::string password;
    FacebookID facebookID = 0;
};

/// Reads what the account service sends. Nothing in a reply is trusted; none stands for a malformed one.
namespace AccountReplies {

/// The game state and the account's fields pass the same checks as a stored record. The state keeps the keys
/// that this version does not know, to send them back with the next upload. A state that is not a whole
/// state of this game (a key that every version writes is missing, or holds a value of a type that the reader
/// would not take) makes the reply malformed, so that it never replaces the game.
[[nodiscard]] std::optional<DownloadedAccount> ReadDownload(std::string_view reply);

/// Its ids are checked as a download's are.
[[nodiscard]] std::optional<RegisteredAccount> ReadRegistration(std::string_view reply);

/// Entries that call for nothing, or whose value is unusable, are left out.
[[nodiscard]] std::vector<PushUpdate> ReadPushUpdates(std::string_view reply);

/// The time in "Success: 1700000000". None for a time that no true clock shows, as for every other time that
/// the service sends.
[[nodiscard]] std::optional<double> ReadTimestamp(std::string_view reply);

/// Both take the whole reply, with its prefix.
[[nodiscard]] std::optional<FacebookAccount> ReadFacebookAccountFound(std::string_view reply);
[[nodiscard]] std::optional<FacebookAccount> ReadRegisterWithFacebook(std::string_view reply);

/// A profile id written in decimal digits.
[[nodiscard]] std::optional<FacebookID> ReadFacebookID(std::string_view text);

/// The text with everything that looks like a password digest blanked out, and cut short when it is long. A
/// reply passes through this on its way to the log or an error report.
[[nodiscard]] std::string Redacted(std::string_view text);

} // namespace AccountReplies
} // namespace wickerlore
