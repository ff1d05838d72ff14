#include "model/AccountReplies.h"

#include <gmock/gmock.h>

namespace wickerlore::AccountReplies {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::VariantWith;

std::optional<DownloadedAccount> Download(const std::string& keys) {
    return ReadDownload(R"({"uniqueID": "u-1", "accountID": 77, )" + keys + "}");
}

TEST(AccountReplies, ADownloadGivesTheAccountAndItsCheckedState) {
    const DownloadedAccount account = Download(R"("timestamp": 1700000000, "email": "wren@mail.example",
        "facebookID": "10160000000000001", "sharedContentViews": 3, "surprise": 1,
        "pushUpdates": [{"ID": "Give Gems", "value": 5}],
        "appVars": "{\"gems\": 40, \"currentChapter\": null, \"locale\": \"..\", \"petName\": 1}")")
                                          .value();

    EXPECT_EQ(account.timestamp, 1700000000);
    EXPECT_EQ(account.pelmora.accountID, "77");
    EXPECT_EQ(account.pelmora.email, "wren@mail.example");
    EXPECT_EQ(account.pelmora.facebookID, 10160000000000001U);
    EXPECT_THAT(account.unexpectedKeys, ElementsAre("surprise"));
    EXPECT_TRUE(account.pelmora.unknownKeys.empty());
    EXPECT_EQ(account.pushUpdates.size(), 1U);

    const AppVars& vars = account.appVars.value();
    EXPECT_EQ(vars.gems, 40);
    EXPECT_EQ(vars.currentChapter, 1);
    EXPECT_EQ(vars.locale, "en");
    EXPECT_TRUE(vars.unknownKeys.empty());
}

TEST(AccountReplies, AnEmptyStateIsNotAnUnreadableOne) {
    EXPECT_EQ(Download(R"("appVars": {"gems": 2})").value().appVars.value().gems, 2);
    for (const char* keys : {R"("appVars": null)", R"("appVars": "")"}) {
        EXPECT_FALSE(Download(keys).value().appVars) << keys;
    }
    for (const char* keys :
         {R"("timestamp": 5)", R"("appVars": "{\"gems\"")", R"("appVars": "null")", R"("appVars": [])",
          R"("appVars": 0)", R"("appVars": {"x": {"saveableObjectType": "Ghost"}})"}) {
        EXPECT_FALSE(Download(keys)) << keys;
    }
}

TEST(AccountReplies, AnotherGamesStateIsMalformed) {
    for (const char* keys :
         {R"("appVars": {})", R"("appVars": "{}")", R"("appVars": {"score": 10, "level": 3})",
          R"("appVars": "{\"score\": 10, \"level\": 3}")"}) {
        EXPECT_FALSE(Download(keys)) << keys;
    }
    // One key in common makes it this game's, even with a null value: the others take their defaults.
    EXPECT_EQ(Download(R"("appVars": {"score": 10, "characterVars": null})").value().appVars.value().gems, 0);
}

TEST(AccountReplies, AnAccountWithoutItsIdsIsMalformed) {
    for (const char* reply : {"Hello", "[]", R"({"appVars": {}, "uniqueID": "u"})",
                              R"({"appVars": {"gems": 1}, "uniqueID": [], "accountID": "7"})",
                              R"({"appVars": {"gems": 1}, "uniqueID": "u/../x", "accountID": "7"})"}) {
        EXPECT_FALSE(ReadDownload(reply)) << reply;
        EXPECT_FALSE(ReadRegistration(reply)) << reply;
    }
    const auto account =
        ReadRegistration(R"({"timestamp": "soon", "uniqueID": "u", "accountID": 7})").value();
    EXPECT_EQ(account.accountID, "7");
    EXPECT_EQ(account.timestamp, std::nullopt);
}

TEST(AccountReplies, OnlyUsablePushUpdatesAreKept) {
    EXPECT_THAT(ReadPushUpdates(R"([
        7, {"ID": "News", "value": 1}, {"ID": "Give Gems"}, {"ID": "Give Gems", "value": -5},
        {"ID": "Give Gems", "value": "lots"}, {"ID": "Give Gems", "value": 1e999}, {"ID": "Give Gems", "value": "25"},
        {"ID": "App Version", "value": "1.2"},
        {"ID": "ForceUpdateLocalData", "value": 0}, {"ID": "ForceUpdateLocalData", "value": 1}])"),
                ElementsAre(VariantWith<GiveGems>(Field(&GiveGems::amount, 25)),
                            VariantWith<AppVersion>(Field(&AppVersion::version, "1.2")),
                            VariantWith<ForceUpdateLocalData>(testing::_)));
    EXPECT_TRUE(ReadPushUpdates(R"({"a": {"ID": "Give Gems", "value": 5}})").empty());
    EXPECT_TRUE(ReadPushUpdates("[oops").empty());
}

TEST(AccountReplies, ATimeIsAFiniteNumberAfterItsPrefixThatATrueClockCanShow) {
    EXPECT_EQ(ReadTimestamp("Success: 1700000000\n"), 1700000000);
    EXPECT_EQ(ReadTimestamp("Success: 1577836800.9"), 1577836800) << "the first second of 2020";
    EXPECT_EQ(ReadTimestamp("Success: 4733596800"), 4733596800) << "a century after it";
    for (const char* reply : {"Success", "Success: ", "Success: NaN", "Success: 1e999", "Success: 0.5",
                              "1700000000", "Success: 5", "Success: 315532800", "Success: 1577836799",
                              "Success: 4733596801", "Success: -1700000000"}) {
        EXPECT_EQ(ReadTimestamp(reply), std::nullopt) << reply;
    }
    // The same holds for the times that come with an account.
    for (const char* time : {"5", "\"315532800\"", "4733596801"}) {
        EXPECT_EQ(Download(R"("appVars": null, "timestamp": )" + std::string(time)).value().timestamp,
                  std::nullopt);
        EXPECT_EQ(
            ReadRegistration(R"({"uniqueID": "u", "accountID": 7, "timestamp": )" + std::string(time) + "}")
                .value()
                .timestamp,
            std::nullopt);
    }
    EXPECT_EQ(Download(R"("appVars": null, "timestamp": "1700000000")").value().timestamp, 1700000000);
}

TEST(AccountReplies, FailuresThatCarryAProfileNeedEveryPart) {
    const FacebookAccount found =
        ReadFacebookAccountFound("Facebook Account Found: a#b@mail.example#digest#9007199254740993").value();
    EXPECT_EQ(found.email, "a#b@mail.example");
    EXPECT_EQ(found.password, "digest");
    EXPECT_EQ(found.facebookID, 9007199254740993U);
    EXPECT_EQ(ReadRegisterWithFacebook("Register With Facebook: a@mail.example#12").value().email,
              "a@mail.example");

    EXPECT_FALSE(ReadFacebookAccountFound("Facebook Account Found: a@mail.example#12"));
    for (const char* parts :
         {"", "a@mail.example", "#12", "a@mail.example#-1", "a@mail.example#99999999999999999999"}) {
        EXPECT_FALSE(ReadRegisterWithFacebook(std::string("Register With Facebook: ") + parts)) << parts;
    }
}

TEST(AccountReplies, RedactingRemovesDigests) {
    const std::string digest = "0123456789abcdef0123456789abcdef";
    EXPECT_EQ(Redacted(R"({"password":")" + digest + R"(","gems":40} a#)" + digest),
              R"({"password":"[redacted]","gems":40} a#[redacted])");
    EXPECT_LT(Redacted(std::string(100000, 'x')).size(), 3000U);
}

} // namespace
} // namespace wickerlore::AccountReplies
