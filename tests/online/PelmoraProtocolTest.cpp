/*
 * Pins three conversions of the account protocol to fixed results: a raw reply to its failure and
 * to whether it proves the service online, an operation's parameters to form fields, and a
 * password to its digest.
 */
#include "online/PelmoraProtocol.h"

#include <gmock/gmock.h>

namespace wickerlore::PelmoraAPI {
namespace {

using enum FailureCategory;

TEST(PelmoraProtocol, RepliesAreSortedAndOnlyPlainOnesProveTheServiceOnline) {
    struct Case {
        std::optional<std::string> reply;
        std::optional<FailureCategory> failure;
        bool provesOnline;
    };
    // A missing, empty or "null" reply counts like an offline one. "Invalid Login" has to match in
    // full: with a full stop added it is no failure, yet it still proves the service online.
    for (const Case& expected : std::vector<Case>{
             {std::nullopt, APIOffline, false},
             {"", APIOffline, false},
             {"null", APIOffline, false},
             {"API-Offline: back soon", APIOffline, false},
             {"Error Message: no", ErrorMessage, false},
             {"Error Log: no", ErrorLog, false},
             {"Facebook Account Found: a#b#1", FacebookAccountFound, false},
             {"Register With Facebook: a#1", RegisterWithFacebook, false},
             {"Missing Data In Request", MissingDataInRequest, true},
             {"Unique Device Code Mismatch", UniqueDeviceCodeMismatch, true},
             {"Invalid Login", InvalidLogin, true},
             {"Invalid Login.", std::nullopt, true},
             {"Not Logged In", std::nullopt, true},
             {"Success: 1", std::nullopt, true},
         }) {
        SCOPED_TRACE(expected.reply.value_or("(none)"));
        EXPECT_EQ(Classify(expected.reply).failure, expected.failure);
        EXPECT_EQ(Classify(expected.reply).provesOnline, expected.provesOnline);
    }
}

TEST(PelmoraProtocol, AFormHoldsTheGivenFieldsOnlyAndEveryDigitOfAFacebookID) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so the ID must not pass through
    // one. Members left unset give no field, while an empty text and a false are sent.
    EXPECT_EQ(
        ToFormFields({.r = Operation::Download, .p = "", .uudc = false, .fid = 9007199254740993U}),
        (platform::FormFields{{"r", "Download"}, {"p", ""}, {"uudc", "false"}, {"fid", "9007199254740993"}}));
}

TEST(PelmoraProtocol, TheDigestIsTheOneThatTheServiceHolds) {
    EXPECT_EQ(PasswordDigest("hunter2"), "acebf0961f239bd07b5767687d682a0a");
}

} // namespace
} // namespace wickerlore::PelmoraAPI
