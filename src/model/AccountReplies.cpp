#include "model/AccountReplies.h"

#include "model/Settings.h"
#include "model/save/AccountSweep.h"
#include "model/save/RecordJson.h"
#include "model/save/SafeJson.h"
#include "model/save/SavedKeys.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace wickerlore::AccountReplies {
namespace {

using Json = nlohmann::json;

constexpr std::string_view successPrefix = "Success: ";
constexpr std::string_view facebookAccountFoundPrefix = "Facebook Account Found: ";
constexpr std::string_view registerWithFacebookPrefix = "Register With Facebook: ";

/// Removes a key from an object and gives its value; null when there is none.
Json Take(Json& object, const char* key) {
    Json value = std::move(object[key]);
    object.erase(key);
    return value;
}

/// Whole seconds of a time that a true clock can show: from the build's earliest server time to a century
/// after it. A time from the 1970s would set the game's clock back by decades, and the player to prison.
std::optional<double> Timestamp(const Json& value) {
    const auto seconds = SafeJson::AsNumber(value);
    if (!seconds || !std::isfinite(*seconds)) {
        return std::nullopt;
    }
    const double whole = std::floor(*seconds);
    if (whole < App::earliestServerTime || whole > App::latestBelievableTime) {
        return std::nullopt;
    }
    return whole;
}

std::optional<PushUpdate> ReadPushUpdate(Json& entry) {
    if (!entry.is_object()) {
        return std::nullopt;
    }
    const Json ID = Take(entry, "ID");
    const Json value = Take(entry, "value");
    const double number = SafeJson::AsNumber(value).value_or(0);

    // The parser turns an overflowing number into the largest one, which therefore is no gift.
    if (ID == "Give Gems" && number > 0 && number < std::numeric_limits<double>::max()) {
        return GiveGems{number};
    }
    if (ID == "App Version") {
        return AppVersion{SafeJson::AsText(value).value_or("")};
    }
    if (ID == "ForceUpdateLocalData" && (number == 1 || value == true)) {
        return ForceUpdateLocalData{};
    }
    return std::nullopt;
}

std::vector<PushUpdate> ReadPushUpdateList(Json list) {
    std::vector<PushUpdate> updates;
    if (list.is_array()) {
        for (Json& entry : list) {
            if (auto update = ReadPushUpdate(entry)) {
                updates.push_back(std::move(*update));
            }
        }
    }
    return updates;
}

/// Keys of the game state that a whole state may lack: those that earlier versions did not write yet, and
/// those that the service may keep apart from the state. The parts that read them supply their defaults when
/// they are missing, and take a value of another type as their default too.
constexpr std::array keysNotRequired = std::to_array<std::string_view>(
    {"characterVars", "tutorialsCompleted", "prisonTime", "milestoneMultiplierMultiplier",
     "highestMilestoneReached", "expansionsUnlocked", "locale", "appVersion", "aliensEncountered",
     "analyticsReferrer", "sharedContentViews"});

/// Whether the reader takes `value` for a field like `field`, rather than putting the field's default in its
/// place.
class TypeCheck {
public:
    static bool Takes(const Json& value, double /*field*/) { return SafeJson::AsNumber(value).has_value(); }
    static bool Takes(const Json& value, bool /*field*/) { return SafeJson::AsFlag(value).has_value(); }
    static bool Takes(const Json& value, const std::string& /*field*/) { return value.is_string(); }

    template <typename T>
    static bool Takes(const Json& value, const std::optional<T>& /*field*/) {
        return value.is_null() || Takes(value, T{});
    }
    template <typename T>
    static bool Takes(const Json& value, const std::vector<T>& /*field*/) {
        return value.is_array();
    }
    template <typename K, typename T>
    static bool Takes(const Json& value, const std::map<K, T, std::less<>>& /*field*/) {
        return value.is_object();
    }

    static bool Takes(const Json& value, const auto& field, SavedKeys::NullWhenEmpty /*form*/) {
        return value.is_null() || Takes(value, field);
    }
    static bool Takes(const Json& value, bool /*field*/, SavedKeys::AsDigit /*form*/) {
        return SafeJson::AsFlag(value).has_value();
    }
};

/// Whether an object is a whole game state of this game: every key that every version has written is there,
/// each holding a value that the reader takes. Another game's state, or a few keys that happen to share
/// names with this game's, would otherwise replace this game with a new one. A null in any key is taken: the
/// reader keeps the default for it, and a writer writes a number that is not finite as null.
bool IsWholeState(const Json& state) {
    if (!state.is_object()) {
        return false;
    }
    bool isWhole = true;
    const auto check = [&](const char* key, const auto& field, const auto&... form) {
        const bool isRequired = std::ranges::find(keysNotRequired, key) == keysNotRequired.end();
        const auto found = state.find(key);
        if (found == state.end()) {
            isWhole = isWhole && !isRequired;
        } else if (isRequired && !found->is_null()) {
            isWhole = isWhole && TypeCheck::Takes(*found, field, form...);
        }
    };
    const AppVars keys;
    SavedKeys::List(keys, check);
    return isWhole;
}

/// The service keeps the game state as a save text, but may also send it as an object.
std::optional<AppVars> ReadGameState(Json state, RecordSweep::Mends& mended) {
    std::string text;
    if (state.is_string()) {
        state = SafeJson::Parse(state.get_ref<const std::string&>(), &text).value_or(Json());
    }
    if (!IsWholeState(state)) {
        return std::nullopt;
    }
    return RecordJson::ReadAppVars(std::move(state), &mended, text);
}

/// Cuts what follows the last "#" off `text`. Reading from the right lets an e-mail address hold a "#" too.
std::optional<std::string_view> TakeLastPart(std::string_view& text) {
    const std::size_t mark = text.rfind('#');
    if (mark == text.npos) {
        return std::nullopt;
    }
    const std::string_view part = text.substr(mark + 1);
    text = text.substr(0, mark);
    return part;
}

/// Reads "prefix" + details + "#" + profile id, with the details standing in for the e-mail address.
std::optional<FacebookAccount> ReadProfile(std::string_view reply, std::string_view prefix) {
    if (!reply.starts_with(prefix)) {
        return std::nullopt;
    }
    reply.remove_prefix(prefix.size());
    const auto facebookID = ReadFacebookID(TakeLastPart(reply).value_or(""));
    if (!facebookID || reply.empty()) {
        return std::nullopt;
    }
    return FacebookAccount{.email = std::string(reply), .facebookID = *facebookID};
}

} // namespace

std::optional<DownloadedAccount> ReadDownload(std::string_view reply) {
    auto record = SafeJson::Parse(reply);
    if (!record || !record->is_object() || !record->contains("appVars")) {
        return std::nullopt;
    }

    DownloadedAccount account{.timestamp = Timestamp(Take(*record, "timestamp")),
                              .pushUpdates = ReadPushUpdateList(Take(*record, "pushUpdates"))};
    if (Json state = Take(*record, "appVars"); !state.is_null() && !SafeJson::IsEmptyText(state)) {
        account.appVars = ReadGameState(std::move(state), account.mended);
        if (!account.appVars) {
            return std::nullopt;
        }
    }

    record->erase("analyticsReferrer");
    record->erase("sharedContentViews");
    account.pelmora = RecordJson::ReadAccountVars(std::move(*record), &account.mended);
    for (const auto& [key, value] : account.pelmora.unknownKeys) {
        account.unexpectedKeys.push_back(key);
    }
    account.pelmora.unknownKeys.clear();
    if (account.pelmora.uniqueID.empty() || account.pelmora.accountID.empty()) {
        return std::nullopt;
    }
    return account;
}

std::optional<RegisteredAccount> ReadRegistration(std::string_view reply) {
    auto record = SafeJson::Parse(reply);
    if (!record || !record->is_object()) {
        return std::nullopt;
    }
    RegisteredAccount account{.timestamp = Timestamp(Take(*record, "timestamp")),
                              .uniqueID = SafeJson::AsText(Take(*record, "uniqueID")).value_or(""),
                              .accountID = SafeJson::AsText(Take(*record, "accountID")).value_or("")};
    if (!AccountSweep::IsIdentifier(account.uniqueID) || !AccountSweep::IsIdentifier(account.accountID)) {
        return std::nullopt;
    }
    return account;
}

std::vector<PushUpdate> ReadPushUpdates(std::string_view reply) {
    return ReadPushUpdateList(SafeJson::Parse(reply).value_or(Json()));
}

std::optional<double> ReadTimestamp(std::string_view reply) {
    return reply.starts_with(successPrefix) ? Timestamp(reply.substr(successPrefix.size())) : std::nullopt;
}

std::optional<FacebookAccount> ReadFacebookAccountFound(std::string_view reply) {
    const auto profile = ReadProfile(reply, facebookAccountFoundPrefix);
    if (!profile) {
        return std::nullopt;
    }
    std::string_view email = profile->email;
    const auto password = TakeLastPart(email);
    if (!password || email.empty()) {
        return std::nullopt;
    }
    return FacebookAccount{std::string(email), std::string(*password), profile->facebookID};
}

std::optional<FacebookAccount> ReadRegisterWithFacebook(std::string_view reply) {
    return ReadProfile(reply, registerWithFacebookPrefix);
}

std::optional<FacebookID> ReadFacebookID(std::string_view text) {
    const std::string digits = Strings::trim(text);
    const char* const last = digits.data() + digits.size();
    FacebookID ID = 0;
    const auto [end, error] = std::from_chars(digits.data(), last, ID);
    if (error != std::errc{} || end != last) {
        return std::nullopt;
    }
    return ID;
}

std::string Redacted(std::string_view text) {
    constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";
    constexpr std::size_t digestLength = 32;
    constexpr std::size_t maxLength = 2000;

    std::string result;
    while (!text.empty()) {
        const std::string_view run =
            text.substr(0, std::max<std::size_t>(1, text.find_first_not_of(hexDigits)));
        result += run.size() >= digestLength ? "[redacted]" : run;
        text.remove_prefix(run.size());
    }
    return Strings::limitString(result, maxLength);
}

} // namespace wickerlore::AccountReplies
