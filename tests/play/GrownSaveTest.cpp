/*
 * Lets the record outgrow SafeJson::maxBytes and checks that the oversized version goes nowhere:
 * the stored save stays as it was and the account server gets no upload. Each test puts one huge
 * unknown key into the live record, then plays on and saves by sending the game to the background.
 * The player should hear of it once, in words that differ from those for a full disk, and keep
 * earning money.
 */
#include "core/App.h"
#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "player/UserData.h"
#include "support/play/Player.h"
#include "support/server/AccountServer.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

TEST(GrownSave, IsToldOnceTheLastSaveStaysAndTheGamePlaysOn) {
    Player player(ReturningPlayer());
    const std::string stored = UserData::SerializeUserData(player.Stored());
    // With its two quotation marks the filler measures maxBytes + 2, so it exceeds the limit
    // before the rest of the record is added.
    UserData::User().appVars.unknownKeys["filler"] = '"' + std::string(SafeJson::maxBytes, 'x') + '"';
    const double money = player.Money();

    std::vector<std::string> texts;
    // Three rounds mean three refused saves, which is what gives the count of one notice below its
    // meaning.
    for (int round = 0; round < 3; ++round) {
        player.TapScene(2);
        player.Deactivate();
        player.Activate();
        std::ranges::copy(player.DismissAll(), std::back_inserter(texts));
    }
    EXPECT_THAT(texts, Contains(HasSubstr("too large to save")).Times(1));
    EXPECT_THAT(texts, Not(Contains(HasSubstr("free up some space"))));
    EXPECT_GT(player.Money(), money);
    // Quitting is one more occasion to save, so the comparison that follows also covers the way
    // out of the game.
    player.Quit();
    EXPECT_EQ(UserData::SerializeUserData(player.Stored()), stored);
}

/// Fails unless an upload that `act` leads to reaches the stand-in, or unless none does.
void ExpectUpload(Player& player, standin::AccountServer& server, bool expected) {
    std::ignore = server.TakeRequests();
    player.Wait(App::pelmoraUploadSaveDataLimitInSeconds + 1);
    player.Deactivate();
    player.Activate();
    // Gives the upload that follows the save a second of game time to arrive.
    player.Wait(1);
    const auto requests = server.TakeRequests();
    const bool uploaded = std::ranges::any_of(
        requests, [](const standin::ReceivedRequest& request) { return request.fields.at("r") == "Upload"; });
    EXPECT_EQ(uploaded, expected);
}

TEST(GrownSave, IsNotUploadedOverTheAccountsCopyEither) {
    standin::AccountServer server;
    UserStructure save = ReturningPlayer();
    save.pelmora = {.uniqueID = "u1",
                    .accountID = "1",
                    .email = "wren@example.com",
                    .password = std::string(32, 'a'),
                    .uniqueDeviceCode = save.pelmora.uniqueDeviceCode};
    server.Edit([&](standin::AccountService& service) {
        service.time = static_cast<std::int64_t>(startOfPlay);
        service.accounts[save.pelmora.email] = {.uniqueID = "u1",
                                                .accountID = "1",
                                                .email = save.pelmora.email,
                                                .password = save.pelmora.password,
                                                .uniqueDeviceCode = save.pelmora.uniqueDeviceCode};
    });
    Player player(save, {.device = {.launch = {.accountHost = server.Host(), .caFile = server.CaFile()}}});
    // The ordinary record has to get through first. Otherwise the missing upload below could just
    // as well mean a broken connection.
    ExpectUpload(player, server, true);

    UserData::User().appVars.unknownKeys["filler"] = '"' + std::string(SafeJson::maxBytes, 'x') + '"';
    ExpectUpload(player, server, false);
    player.DismissAll();
}

} // namespace
} // namespace wickerlore::play
