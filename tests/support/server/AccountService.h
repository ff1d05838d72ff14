#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wickerlore::standin {

using Fields = std::map<std::string, std::string>;

struct Account {
    std::string uniqueID;
    std::string accountID;
    std::string email;
    /// The digest.
    std::string password;
    std::uint64_t facebookID = 0;
    /// The active device.
    std::string uniqueDeviceCode;
    /// The game state as save text; empty for an account that holds none.
    std::string appVars;
};

/// The account service's rules and memory, apart from any network. Tests may read and change the memory.
class AccountService {
public:
    /// The reply to one form.
    [[nodiscard]] std::string Answer(const Fields& form);

    /// By e-mail address.
    std::map<std::string, Account> accounts;
    /// Entries such as {"ID": "Give Gems", "value": 5}. The next client to read updates gets them all, once.
    std::vector<nlohmann::json> pushUpdates;
    /// The messages of "SendEmail".
    std::vector<std::string> feedback;
    /// Whether a download's reply writes each character past ASCII as "\uXXXX", as a service may.
    bool escapesNonAscii = false;
    /// The service's clock, in Unix seconds. None: the machine's.
    std::optional<std::int64_t> time;

private:
    [[nodiscard]] std::string Upload(const Fields& form);
    [[nodiscard]] std::string Download(const Fields& form);
    [[nodiscard]] std::string Register(const Fields& form);
    [[nodiscard]] std::string LinkFacebook(const Fields& form);
    [[nodiscard]] std::string ConnectionTest(const Fields& form);
    [[nodiscard]] std::string PushUpdates(const Fields& form);
    [[nodiscard]] std::string SendEmail(const Fields& form);
    [[nodiscard]] std::string Timestamp(const Fields& form);

    /// These end the request with the matching refusal when the form names no account that it may use.
    Account& LogIn(const Fields& form);
    Account& LogInOnActiveDevice(const Fields& form);
    Account& LogInWithFacebook(const Fields& form);

    [[nodiscard]] std::int64_t Now() const;
};

} // namespace wickerlore::standin
