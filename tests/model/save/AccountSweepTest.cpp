/*
 * Plants one impossible text at a time in an otherwise sound account and reads it both as a save
 * and as a download. The bad value must become none, be reported as a mend and leave its
 * neighbours untouched, except that a download with a bad id is refused as a whole. A second test
 * holds unusual but possible texts against the same rules, to show that these are not too strict.
 */
#include "model/save/AccountSweep.h"

#include "model/AccountReplies.h"
#include "model/save/RecordJson.h"
#include "model/save/SaveText.h"
#include "support/model/RecordRules.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wickerlore::AccountSweep {
namespace {

using Json = nlohmann::json;
using RecordSweep::Mend;
using testing::Contains;
using testing::IsEmpty;

// Each value passes by itself, so a mend can be traced to the planted text.
const Json soundAccount = {{"uniqueID", "player-7"},
                           {"accountID", "77"},
                           {"email", "wren@mail.example"},
                           {"password", "0123456789abcdef0123456789abcdef"},
                           {"uniqueDeviceCode", "7be04c19f3a6d852e0c7b94f1a3d6e20"}};

struct Planted {
    const char* key;
    std::string text;
};

/// Texts that no account and no device gives, each in the one key that it is planted in.
std::vector<Planted> PlantedTexts() {
    // Several texts sit just past a limit that the plausible ones further down reach: ids and
    // device codes of 65 characters against 64, and an address of 263 against 253. The underscore
    // is refused in a device code although a uniqueID may have one.
    return {
        {"uniqueDeviceCode", std::string(3'000'000, 'f')},
        {"uniqueDeviceCode", std::string(65, 'f')},
        {"uniqueDeviceCode", "7be04c19_f3a6d852"},
        {"uniqueDeviceCode", "7be04c19 f3a6d852"},
        {"uniqueDeviceCode", "../7be04c19"},
        {"password", "Tallow-and-Thyme7"},
        {"password", "0123456789abcdef0123456789abcdef0"},
        {"email", "wren"},
        {"email", "@mail.example"},
        {"email", "wren@"},
        {"email", "wren@mail.example\n"},
        {"email", std::string(250, 'w') + "@mail.example"},
        {"uniqueID", "../../cards"},
        {"uniqueID", std::string(65, 'u')},
        {"accountID", "7?gems=1"},
    };
}

void ExpectOnlyThatKeyMended(const AccountVars& account, const RecordSweep::Mends& mended,
                             const Planted& planted) {
    // The report gives the length of the old text and not the text itself. Other mends may stand
    // beside it, so the list is searched and not compared as a whole.
    EXPECT_THAT(RecordRules::BrokenRules(account), IsEmpty());
    EXPECT_THAT(mended, Contains(Mend{.key = fmt::format("pelmora.{}", planted.key),
                                      .was = fmt::format("a text of {} bytes", planted.text.size()),
                                      .now = "none"}));
    // Goes through the written save, so that it also shows what would be stored. The object is
    // const and its operator[] needs an existing key, so a mended value has to be written as a
    // null and not left out.
    const Json kept = Json::parse(UserData::SerializeUserData({.pelmora = account}))["pelmora"];
    for (const auto& [key, value] : soundAccount.items()) {
        EXPECT_EQ(kept[key], key == planted.key ? Json() : value) << key;
    }
}

TEST(AccountSweep, ATextThatNoAccountGivesIsNoneInASaveAndADownload) {
    for (const Planted& planted : PlantedTexts()) {
        // Cut to 40 characters, since one of the texts has three million.
        SCOPED_TRACE(fmt::format("{}: {}", planted.key, planted.text.substr(0, 40)));
        Json account = soundAccount;
        account[planted.key] = planted.text;

        RecordSweep::Mends mended;
        const auto user = UserData::DeserializeUserData(
            Json{{"pelmora", account}, {"appVars", {{"gems", 5}}}}.dump(), &mended);
        ASSERT_TRUE(user);
        ExpectOnlyThatKeyMended(user->pelmora, mended, planted);

        // A download needs a whole state, here sent as a text, while the save above is read with
        // gems alone. Without it the reply would be refused for the wrong reason.
        account["appVars"] = RecordJson::Write(AppVars{}).dump();
        const auto download = AccountReplies::ReadDownload(account.dump());
        // Comparing the two character pointers directly would compare addresses, so one side is a
        // string_view.
        const bool isAnId =
            planted.key == std::string_view("uniqueID") || planted.key == std::string_view("accountID");
        if (isAnId) {
            EXPECT_FALSE(download) << "an account without its ids is malformed";
        } else {
            ASSERT_TRUE(download);
            ExpectOnlyThatKeyMended(download->pelmora, download->mended, planted);
        }
    }
}

TEST(AccountSweep, PlausibleTextsStayAsTheyAre) {
    // Includes the longest texts still taken, an id given as a number, capitals and dashes in
    // device codes, and an address beyond ASCII.
    for (const Json& account :
         {soundAccount,
          Json{{"uniqueID", "A_b-9"}, {"accountID", 77}, {"email", "zoë.o'neil+wl@例え.example"}},
          // The log-in form takes blanks in an address, and the account then holds them.
          Json{{"email", "wren smith@mail.example "}},
          // Device codes that the account service may hold for a device, though the game makes none such.
          Json{{"uniqueDeviceCode", "7BE04C19F3A6D852E0C7B94F1A3D6E20"}},
          Json{{"uniqueDeviceCode", "123e4567-e89b-12d3-a456-426614174000"}},
          Json{{"uniqueDeviceCode", std::string(64, 'F')}}, Json{{"uniqueDeviceCode", "7"}},
          Json{{"email", std::string(240, 'w') + "@mail.example"}, {"uniqueID", std::string(64, 'u')}}}) {
        RecordSweep::Mends mended;
        const auto user = UserData::DeserializeUserData(
            Json{{"pelmora", account}, {"appVars", Json::object()}}.dump(), &mended);
        // An empty list means that nothing was changed, and the rule check then confirms that the
        // untouched values count as sound.
        EXPECT_THAT(mended, IsEmpty()) << account;
        EXPECT_THAT(RecordRules::BrokenRules(user.value().pelmora), IsEmpty());
        // Accounts in the list without a device code are expected to have an empty one.
        EXPECT_EQ(user->pelmora.uniqueDeviceCode, account.value("uniqueDeviceCode", ""));
    }
}

} // namespace
} // namespace wickerlore::AccountSweep
