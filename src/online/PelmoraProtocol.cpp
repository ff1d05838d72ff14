/*
 * Translates between the game's types and the texts that the account service exchanges.
 * `ToFormFields` builds the form for a request. On the way back `ReplyText` reduces an HTTP
 * response to a text or nothing, and `Classify` sorts that into success or a failure category.
 * `Failure::Detail` later strips the prefix that `Classify` matched, so both build it with
 * `PrefixOf`.
 */
#include "online/PelmoraProtocol.h"

#include "model/Settings.h"
#include "platform/Md5.h"

#include <fmt/core.h>

namespace wickerlore::PelmoraAPI {
namespace {

// `ReplyText` writes this itself for an unexpected status, so one test in `Classify` covers that
// case and a body that opens the same way.
constexpr std::string_view offlinePrefix = "API-Offline: ";

/// Redirects are not followed, so the page that comes with one is no answer from the service either.
constexpr int firstUnexpectedStatus = 300;

/// A reply of these categories is the category's name, ": " and the details.
constexpr std::array prefixedFailures{FailureCategory::ErrorMessage, FailureCategory::ErrorLog,
                                      FailureCategory::FacebookAccountFound,
                                      FailureCategory::RegisterWithFacebook};

/// A reply of these is the category's name and nothing else.
constexpr std::array exactFailures{FailureCategory::MissingDataInRequest,
                                   FailureCategory::UniqueDeviceCodeMismatch, FailureCategory::InvalidLogin};

std::string PrefixOf(FailureCategory category) {
    return fmt::format("{}: ", ToText(category));
}

template <typename T>
void AddField(platform::FormFields& fields, const char* name, const std::optional<T>& value) {
    // An absent value adds no field, but an empty text is still sent as one. A bool is written as
    // "true" or "false".
    if (value) {
        fields.emplace_back(name, fmt::format("{}", *value));
    }
}

} // namespace

std::string Failure::Detail() const {
    // With the prefix "X: ", the response "X: Name taken" gives "Name taken". No response, or one
    // with another opening, gives an empty text.
    const std::string prefix = PrefixOf(category);
    return response && response->starts_with(prefix) ? response->substr(prefix.size()) : std::string();
}

platform::FormFields ToFormFields(const PostData& postData) {
    platform::FormFields fields{{"r", std::string(ToText(postData.r))}};
    AddField(fields, "e", postData.e);
    AddField(fields, "p", postData.p);
    AddField(fields, "udc", postData.udc);
    AddField(fields, "uudc", postData.uudc);
    AddField(fields, "fid", postData.fid);
    AddField(fields, "ud", postData.ud);
    AddField(fields, "ili", postData.ili);
    AddField(fields, "m", postData.m);
    AddField(fields, "gar", postData.gar);
    return fields;
}

std::optional<std::string> ReplyText(const platform::HttpResponse& response) {
    if (response.outcome != platform::HttpOutcome::Replied) {
        return std::nullopt;
    }
    if (response.status >= firstUnexpectedStatus) {
        // The body is dropped here. A 503 becomes `API-Offline: Unexpected HTTP status "503".`,
        // whatever page came with it.
        return fmt::format("{}Unexpected HTTP status \"{}\".", offlinePrefix, response.status);
    }
    return response.body;
}

Verdict Classify(const std::optional<std::string>& reply) {
    if (!reply || reply->empty() || reply == "null" || reply->starts_with(offlinePrefix)) {
        return {.failure = FailureCategory::APIOffline};
    }
    for (const FailureCategory category : prefixedFailures) {
        if (reply->starts_with(PrefixOf(category))) {
            return {.failure = category};
        }
    }
    for (const FailureCategory category : exactFailures) {
        // The whole reply has to match, so a longer text that merely begins with such a name is
        // not caught here.
        if (reply == ToText(category)) {
            return {.failure = category, .provesOnline = true};
        }
    }
    // Anything not recognised above counts as success, so the callback must check the text before
    // relying on it.
    return {.provesOnline = true};
}

std::string PasswordDigest(std::string_view typedPassword) {
    // Changing the prefix, the suffix or their order changes the digests, and those already saved
    // would no longer match.
    return platform::Md5Hex(
        fmt::format("{}{}{}", App::passwordDigestPrefix, typedPassword, App::passwordDigestSuffix));
}

} // namespace wickerlore::PelmoraAPI
