/*
 * Feeds arbitrary bytes to the readers of account replies and requires that whatever they accept
 * is sound. TryInput gives the same input to each reader in turn, so a reader also meets replies
 * meant for another. A refused reply passes, as the checks look only at results that a reader
 * returned. A download goes furthest, since its parts are joined into a record and put through the
 * shared record checks.
 */
#include "model/AccountReplies.h"
#include "model/Settings.h"
#include "support/Fuzzing.h"
#include "support/RecordChecks.h"

#include <cctype>
#include <cmath>

namespace fuzz {
namespace {

using namespace wickerlore;

void CheckTime(std::optional<double> seconds) {
    // A missing time passes. NaN fails because it is not equal to its own floor, and the bounds
    // keep out both infinities.
    Require(!seconds || (*seconds == std::floor(*seconds) && *seconds >= App::earliestServerTime &&
                         *seconds <= App::latestBelievableTime),
            "a time is a whole number of seconds that a true clock can show");
}

void CheckUpdates(const std::vector<PushUpdate>& updates) {
    for (const PushUpdate& update : updates) {
        const auto* gift = std::get_if<GiveGems>(&update);
        // Updates of other kinds pass unchecked, as get_if gives null for them.
        Require(gift == nullptr || (std::isfinite(gift->amount) && gift->amount > 0),
                "a gift is finite and above 0");
    }
}

void CheckDownload(std::string_view reply) {
    if (const auto account = AccountReplies::ReadDownload(reply)) {
        Require(!account->pelmora.uniqueID.empty() && !account->pelmora.accountID.empty(),
                "a downloaded account has its ids");
        CheckTime(account->timestamp);
        CheckUpdates(account->pushUpdates);
        // A download without game state gets default AppVars, so its account section is still
        // checked as part of a whole record.
        CheckAcceptedRecord({.pelmora = account->pelmora, .appVars = account->appVars.value_or(AppVars{})});
    }
}

void CheckRegistration(std::string_view reply) {
    if (const auto account = AccountReplies::ReadRegistration(reply)) {
        Require(!account->uniqueID.empty() && !account->accountID.empty(), "a new account has its ids");
        CheckTime(account->timestamp);
    }
}

void CheckProfiles(std::string_view reply) {
    for (const auto& profile :
         {AccountReplies::ReadFacebookAccountFound(reply), AccountReplies::ReadRegisterWithFacebook(reply)}) {
        // The address must stand in the raw reply byte for byte, so one that the reader had to
        // unescape would fail.
        Require(!profile || (!profile->email.empty() && reply.find(profile->email) != reply.npos),
                "a profile's address comes from the reply");
    }
}

void CheckRedaction(std::string_view reply) {
    constexpr int digestLength = 32;
    int hexDigitsInARow = 0;
    for (const char byte : AccountReplies::Redacted(reply)) {
        // Any other character starts the count again: 31 hex digits in a row pass, and the 32nd
        // ends the run. The cast matters because isxdigit is undefined for negative values.
        hexDigitsInARow = std::isxdigit(static_cast<unsigned char>(byte)) != 0 ? hexDigitsInARow + 1 : 0;
        Require(hexDigitsInARow < digestLength, "no digest reaches the log");
    }
}

} // namespace

void TryInput(std::string_view input) {
    CheckDownload(input);
    CheckRegistration(input);
    CheckUpdates(AccountReplies::ReadPushUpdates(input));
    CheckTime(AccountReplies::ReadTimestamp(input));
    CheckProfiles(input);
    CheckRedaction(input);
}

} // namespace fuzz
