/*
 * Answers a form by looking up its "r" field in a table of operations, which check the log-in
 * where they need one, read or change the public memory and return the reply text. A refusal
 * thrown below `Answer` becomes the reply, so helpers can end a request without passing an error
 * back. Operations check the form before they write, so a refused form leaves the accounts as they
 * were. Nothing here locks; a caller with several threads has to.
 */
#include "support/server/AccountService.h"

#include <fmt/core.h>

#include <charconv>
#include <ctime>
#include <stdexcept>
#include <utility>

namespace wickerlore::standin {
namespace {

using nlohmann::json;

/// Ends a request early; its text is the reply.
class Refusal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A field that is present but empty passes. The reference points into the form and lives no longer
// than that.
const std::string& Field(const Fields& form, const char* name) {
    const auto found = form.find(name);
    if (found == form.end()) {
        throw Refusal("Missing Data In Request");
    }
    return found->second;
}

std::uint64_t FacebookID(const Fields& form) {
    const std::string& digits = Field(form, "fid");
    const char* last = digits.data() + digits.size();
    std::uint64_t ID = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, ID);
    // Both checks are needed: "12a" parses as 12 without an error but stops before the end. An
    // empty text, a minus sign or a number of 2^64 or more gives an error.
    if (error != std::errc{} || end != last) {
        throw Refusal("Error Log: fid is not a whole number.");
    }
    return ID;
}

std::string UploadedAppVars(const Fields& form) {
    // The ordered type keeps the keys in the order the client sent them. Parsing does not throw:
    // bad JSON gives a discarded value, which contains no key and so ends in the refusal below.
    const auto record = nlohmann::ordered_json::parse(Field(form, "ud"), nullptr, false);
    if (!record.contains("appVars")) {
        throw Refusal("Error Log: ud is not a save record.");
    }
    return record["appVars"].dump();
}

// Invalid UTF-8 is replaced in the output, where the default handling would throw.
std::string ToReply(const json& value, bool escapesNonAscii = false) {
    return value.dump(-1, ' ', escapesNonAscii, json::error_handler_t::replace);
}

} // namespace

std::string AccountService::Answer(const Fields& form) {
    const std::map<std::string, std::string (AccountService::*)(const Fields&)> operations{
        {"Timestamp", &AccountService::Timestamp},       {"Upload", &AccountService::Upload},
        {"Download", &AccountService::Download},         {"Register", &AccountService::Register},
        {"LinkFacebook", &AccountService::LinkFacebook}, {"ConnectionTest", &AccountService::ConnectionTest},
        {"PushUpdates", &AccountService::PushUpdates},   {"SendEmail", &AccountService::SendEmail},
    };
    try {
        const auto operation = operations.find(Field(form, "r"));
        // An unknown operation is answered with a text, and a form without "r" is refused by
        // `Field`. Exceptions other than `Refusal` pass through to the caller.
        return operation != operations.end() ? (this->*operation->second)(form)
                                             : "Error Log: Unknown operation.";
    } catch (const Refusal& refusal) {
        return refusal.what();
    }
}

std::string AccountService::Timestamp(const Fields& /*form*/) {
    return fmt::format("Success: {}", Now());
}

std::string AccountService::Upload(const Fields& form) {
    // The log-in and the device are checked before the record is parsed, and a record that is
    // refused leaves the stored state alone.
    Account& account = LogInOnActiveDevice(form);
    account.appVars = UploadedAppVars(form);
    return Timestamp(form);
}

std::string AccountService::Download(const Fields& form) {
    // The Facebook ID is read only when the password is empty, so an ordinary log-in needs no
    // "fid". An empty password with an ID of 0 still goes the ordinary way.
    const bool isFacebookLogIn = Field(form, "p").empty() && FacebookID(form) != 0;
    Account& account = isFacebookLogIn ? LogInWithFacebook(form) : LogIn(form);
    const bool isReLogIn = !form.contains("uudc");
    // This device takes the account over. Uploads from the device that was active before are then
    // refused for a code mismatch.
    if (!isReLogIn && Field(form, "uudc") == "true") {
        account.uniqueDeviceCode = Field(form, "udc");
    }
    // A re-log-in does not read the reply, and another device first asks its player, so their updates wait.
    const bool readsUpdates = !isReLogIn && account.uniqueDeviceCode == Field(form, "udc");
    // The game state goes out as a JSON string that itself holds JSON, not as a nested object. The
    // updates are emptied only when this client reads them; otherwise the reply has an empty list
    // and they stay.
    return ToReply({{"timestamp", Now()},
                    {"uniqueID", account.uniqueID},
                    {"accountID", account.accountID},
                    {"email", account.email},
                    {"password", account.password},
                    {"facebookID", account.facebookID},
                    {"uniqueDeviceCode", account.uniqueDeviceCode},
                    {"appVars", account.appVars},
                    {"pushUpdates", readsUpdates ? json(std::exchange(pushUpdates, {})) : json::array()}},
                   escapesNonAscii);
}

std::string AccountService::Register(const Fields& form) {
    // With two accounts held, the next gets number 3 and the unique ID "player-3".
    const std::size_t number = accounts.size() + 1;
    const Account account{.uniqueID = fmt::format("player-{}", number),
                          .accountID = std::to_string(number),
                          .email = Field(form, "e"),
                          .password = Field(form, "p"),
                          .facebookID = FacebookID(form),
                          .uniqueDeviceCode = Field(form, "udc"),
                          .appVars = UploadedAppVars(form)};
    // Insertion does not replace: when the address is taken, the existing account stays unchanged.
    if (!accounts.emplace(account.email, account).second) {
        return "Error Message: There is already an account with that e-mail address.";
    }
    return ToReply({{"timestamp", Now()}, {"uniqueID", account.uniqueID}, {"accountID", account.accountID}});
}

std::string AccountService::LinkFacebook(const Fields& form) {
    // Any device with the right password may link, active or not, and a new ID replaces the old
    // one.
    Account& account = LogIn(form);
    account.facebookID = FacebookID(form);
    return Timestamp(form);
}

std::string AccountService::ConnectionTest(const Fields& form) {
    // Without an e-mail address this only tells the time; with one, it also tests the log-in and
    // the active device.
    if (form.contains("e")) {
        LogInOnActiveDevice(form);
    }
    return Timestamp(form);
}

std::string AccountService::PushUpdates(const Fields& form) {
    if (form.contains("e")) {
        LogInOnActiveDevice(form);
    }
    return ToReply(std::exchange(pushUpdates, {}));
}

std::string AccountService::SendEmail(const Fields& form) {
    feedback.push_back(Field(form, "m"));
    return Timestamp(form);
}

Account& AccountService::LogIn(const Fields& form) {
    const std::string& password = Field(form, "p");
    const auto found = accounts.find(Field(form, "e"));
    // An unknown address and a wrong password get the same refusal. The reference that is returned
    // points into the map, so changes through it last.
    if (found == accounts.end() || found->second.password != password) {
        throw Refusal("Invalid Login");
    }
    return found->second;
}

Account& AccountService::LogInOnActiveDevice(const Fields& form) {
    Account& account = LogIn(form);
    if (account.uniqueDeviceCode != Field(form, "udc")) {
        throw Refusal("Unique Device Code Mismatch");
    }
    return account;
}

// The ID must not be 0, which accounts without a link hold and which would match the first of
// them. `Download` rules that out before it calls.
Account& AccountService::LogInWithFacebook(const Fields& form) {
    const std::uint64_t facebookID = FacebookID(form);
    for (auto& [email, account] : accounts) {
        if (account.facebookID == facebookID) {
            return account;
        }
    }
    const std::string& email = Field(form, "e");
    // No account has this ID, so both ways out are refusals: one for an address that already has
    // an account, one for an address that has none.
    if (const auto found = accounts.find(email); found != accounts.end()) {
        throw Refusal(
            fmt::format("Facebook Account Found: {}#{}#{}", email, found->second.password, facebookID));
    }
    throw Refusal(fmt::format("Register With Facebook: {}#{}", email, facebookID));
}

std::int64_t AccountService::Now() const {
    // A time that was set stands still until it is changed, so two replies can carry the same
    // timestamp.
    return time.value_or(std::time(nullptr));
}

} // namespace wickerlore::standin
