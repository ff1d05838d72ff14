#pragma once

#include "platform/Http.h"
#include "utils/EnumText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// What goes over the wire to the account service, and how its replies are told apart.
namespace wickerlore::PelmoraAPI {

enum class Operation {
    Timestamp,
    Upload,
    Download,
    Register,
    LinkFacebook,
    ConnectionTest,
    PushUpdates,
    SendEmail
};

constexpr auto TextsOf(Operation) {
    return std::to_array<std::string_view>({"Timestamp", "Upload", "Download", "Register", "LinkFacebook",
                                            "ConnectionTest", "PushUpdates", "SendEmail"});
}

/// The form of a request, under its wire names. A field without a value is not sent; an empty text is.
struct PostData {
    Operation r = Operation::Timestamp;
    /// The e-mail address.
    std::optional<std::string> e;
    /// The password digest; empty for a Facebook log-in.
    std::optional<std::string> p;
    /// This installation's device code.
    std::optional<std::string> udc;
    /// Whether this device is to become the account's active one.
    std::optional<bool> uudc;
    /// The Facebook profile id; 0 for none.
    std::optional<std::uint64_t> fid;
    /// The save text.
    std::optional<std::string> ud;
    /// Whether the sender of a message has an account.
    std::optional<bool> ili;
    /// The message.
    std::optional<std::string> m;
    /// The install referrer.
    std::optional<std::string> gar;
};

enum class FailureCategory {
    NoInternetConnection,
    APIOffline,
    LoginExpired,
    NotLoggedIn,
    ErrorMessage,
    ErrorLog,
    FacebookAccountFound,
    RegisterWithFacebook,
    MissingDataInRequest,
    UniqueDeviceCodeMismatch,
    InvalidLogin,
};

constexpr auto TextsOf(FailureCategory) {
    return std::to_array<std::string_view>(
        {"No Internet Connection", "API Offline", "Login Expired", "Not Logged In", "Error Message",
         "Error Log", "Facebook Account Found", "Register With Facebook", "Missing Data In Request",
         "Unique Device Code Mismatch", "Invalid Login"});
}

struct Failure {
    /// The whole reply; none when the request was refused without being sent. It may hold a password digest.
    std::optional<std::string> response;
    std::string requestName;
    FailureCategory category = FailureCategory::APIOffline;

    /// What follows the category's prefix in the reply, as after "Error Message: "; empty without the prefix.
    [[nodiscard]] std::string Detail() const;
};

[[nodiscard]] platform::FormFields ToFormFields(const PostData& postData);

/// The body, or for an error status a text that says so. None when no reply came.
[[nodiscard]] std::optional<std::string> ReplyText(const platform::HttpResponse& response);

struct Verdict {
    /// None for a success.
    std::optional<FailureCategory> failure;
    /// Whether the reply shows that the service is online.
    bool provesOnline = false;
};

[[nodiscard]] Verdict Classify(const std::optional<std::string>& reply);

/// The only form in which a password is stored or sent.
[[nodiscard]] std::string PasswordDigest(std::string_view typedPassword);

} // namespace wickerlore::PelmoraAPI
