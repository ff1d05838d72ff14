/*
 * Checks what depends on time: clock functions, delayed calls, the input lock, and the game time
 * with its penalty for a clock turned back. Each test runs a whole simulated game, whose time
 * passes when the player waits. The tests with a server start it before the player, because the
 * game asks for the time while it starts. Game state and save record are shared with the running
 * game, so a test can set them to just before or on a limit.
 */
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/timing/Clock.h"
#include "core/timing/GameJuggler.h"
#include "core/timing/GameTime.h"
#include "player/UserData.h"
#include "support/play/Player.h"
#include "support/play/Saves.h"
#include "support/server/AccountServer.h"

#include <gtest/gtest.h>

namespace wickerlore::play {
namespace {

TEST(Clock, DropsAFailingFunctionReplacesByNameAndKeepsItsCountWhenStopped) {
    Player player(ReturningPlayer());
    Clock clock("Test", false, 30);
    std::string runs;
    clock.AddClockFunction("a", 1, [&] { runs += "x"; });
    clock.AddClockFunction("b", 1, [] { throw std::runtime_error("broken"); });
    clock.AddClockFunction("c", 2, [&] { runs += "c"; });
    // Takes the place of the first "a", so no "x" may appear. The new entry goes to the end,
    // behind "c".
    clock.AddClockFunction("a", 1, [&] { runs += "a"; });
    clock.StartClock();
    player.Wait(2.5);
    // Second 1 runs "a", and "b" fails and is dropped. Second 2 runs "c" and then "a". One failure
    // in two seconds shows that "b" was not tried again.
    EXPECT_EQ(runs, "aca");
    EXPECT_EQ(clock.FailureCount(), 1);

    clock.StopClock();
    player.Wait(10);
    clock.StartClock();
    // The clock stopped half way through a second, so another 0.5 completes second 3. Had the
    // count begun anew, "a" would not be due yet; "c" is not due before second 4.
    player.Wait(0.5);
    EXPECT_EQ(runs, "acaa");
}

TEST(GameJuggler, AScreenChangeStopsOnlyTheFlaggedItems) {
    Player player(ReturningPlayer());
    std::string fired;
    GameJuggler::DelayCall("flagged", 1, [&] { fired += "f"; });
    GameJuggler::DelayCall("kept", 1, [&] { fired += "k"; }, {.removeOnScreenChange = false});
    // The screen changes before either call is due, so only the call that is exempt from the
    // clearing gets to run.
    player.TapOn("icons/medium/milestones");
    player.Wait(2);
    EXPECT_EQ(fired, "k");
    EXPECT_FALSE(GameJuggler::GetContentByID("kept")) << "a call that has run leaves the registry";
}

TEST(InputLock, IgnoresASecondLockAndLiftsItselfAfterAMinute) {
    Player player(ReturningPlayer());
    App::UserInteraction(Input::Locked);
    player.TapScene();
    EXPECT_EQ(player.Money(), 0);
    player.Wait(58);
    // Had this second lock been accepted, the minute would start again and the tap after 2 more
    // seconds would earn nothing.
    App::UserInteraction(Input::LockedWithOverlay);
    EXPECT_TRUE(App::IsInputLocked());
    player.Wait(2);
    player.TapScene();
    EXPECT_EQ(player.Money(), 1);
}

TEST(GameTime, AGapBackwardsSetsThePrisonTimeAndAGapForwardsServesIt) {
    Player player(ReturningPlayer());
    AppVars& appVars = UserData::User().appVars;
    const double saved = appVars.lastSaveTimestamp.value();
    appVars.prisonTime = 5000;
    // Each time is measured from the same last save. Going back by 100 replaces the 5000 with 100,
    // then 60 forwards leaves 40, and another 60 leaves 0 instead of -20.
    for (const auto& step : {std::pair{-100.0, 100.0}, {60.0, 40.0}, {60.0, 0.0}}) {
        App::SetGameTime(saved + step.first);
        EXPECT_EQ(App::State().secondsSinceLastVisit, step.first);
        EXPECT_EQ(appVars.prisonTime, step.second);
    }
}

TEST(GameTime, TheServerIsAskedAtMostEveryHalfHourAndItsTimeWins) {
    standin::AccountServer server;
    server.Edit(
        [](standin::AccountService& service) { service.time = static_cast<std::int64_t>(startOfPlay); });
    Player player(ReturningPlayer(),
                  {.device = {.launch = {.accountHost = server.Host(), .caFile = server.CaFile()}}});
    const auto timeRequests = [&] {
        // Taking the requests empties the server's list, so each count covers only what came since
        // the last one.
        return std::ranges::count_if(server.TakeRequests(), [](const standin::ReceivedRequest& request) {
            return request.fields.contains("r") && request.fields.at("r") == "Timestamp";
        });
    };
    AppState& state = App::State();
    EXPECT_EQ(timeRequests(), 1);
    EXPECT_EQ(state.lastTimestampRefresh, startOfPlay);

    // Moves the server 5000 ahead of the game, so that a time taken from it can be recognised.
    server.Edit([](standin::AccountService& service) {
        service.time = static_cast<std::int64_t>(startOfPlay) + 5000;
    });
    bool refreshed = false;
    // One second short of half an hour: the callback runs within the call, and no request goes
    // out.
    state.lastTimestampRefresh = state.currentTimestampInSeconds - 1799;
    App::RefreshGameTime([&] { refreshed = true; });
    EXPECT_TRUE(refreshed) << "nothing to wait for";
    EXPECT_EQ(timeRequests(), 0);

    refreshed = false;
    // At exactly half an hour the server is asked, so the test must wait for the answer.
    state.lastTimestampRefresh = state.currentTimestampInSeconds - 1800;
    App::RefreshGameTime([&] { refreshed = true; });
    player.WaitUntil([&] { return refreshed; }, 10);
    EXPECT_EQ(timeRequests(), 1);
    EXPECT_EQ(state.currentTimestampInSeconds, startOfPlay + 5000);
    // The moment of the refresh is noted in the server's time, not in the game's time before it.
    EXPECT_EQ(state.lastTimestampRefresh, startOfPlay + 5000);
}

TEST(GameTime, AServerTimeThatNoTrueClockShowsIsRefusedAndAPlausibleOneStillJudges) {
    constexpr auto now = static_cast<std::int64_t>(startOfPlay);
    constexpr std::int64_t earliest = 1577836800;
    struct Case {
        std::int64_t serverTime;
        double gameTime;
        double prisonTime;
    };
    // The record was saved at the device's time. A refused time leaves the device's clock to serve; a time
    // before the last save is a clock turned back, and its sentence is twice the time.
    for (const Case& sent : {Case{5, startOfPlay, 0},
                             {315532800, startOfPlay, 0},
                             {earliest - 1, startOfPlay, 0},
                             {earliest + 3155760001, startOfPlay, 0},
                             {now - 600, startOfPlay - 600, 2 * 600},
                             {earliest, earliest, 2 * (startOfPlay - earliest)},
                             {now + 600, startOfPlay + 600, 0}}) {
        // Server and player are new for each case, since the time is fetched at the start. The
        // server is declared first, so it outlives the player.
        standin::AccountServer server;
        server.Edit([&](standin::AccountService& service) { service.time = sent.serverTime; });
        Player player(ReturningPlayer(),
                      {.device = {.launch = {.accountHost = server.Host(), .caFile = server.CaFile()}}});
        EXPECT_EQ(App::State().lastTimestampRefresh, sent.gameTime) << sent.serverTime;
        EXPECT_EQ(UserData::User().appVars.prisonTime, sent.prisonTime) << sent.serverTime;
        // The sentences here are 0 or at least 1200, far from the limit of 30 on both sides.
        EXPECT_EQ(player.Look().screen, sent.prisonTime >= 30 ? "Prison" : "Game") << sent.serverTime;
    }
}

TEST(GameTime, TheAccountStatusFollowsTheRecordAndTheService) {
    Player player(ReturningPlayer());
    const struct {
        const char* accountID;
        bool isServiceOffline;
        App::PelmoraAPIStatus status;
    } cases[]{{"", false, App::PelmoraAPIStatus::NotConnected},
              {"", true, App::PelmoraAPIStatus::Offline},
              {"77", false, App::PelmoraAPIStatus::Online},
              {"77", true, App::PelmoraAPIStatus::Offline}};
    // An offline service outweighs the account; the account decides only while the service can be
    // reached.
    for (const auto& example : cases) {
        UserData::User().pelmora.accountID = example.accountID;
        App::State().pelmoraAPIOffline = example.isServiceOffline;
        EXPECT_EQ(App::GetPelmoraAPIStatus(), example.status)
            << example.accountID << example.isServiceOffline;
    }
    // The last case has left the service marked as offline, yet without a record the answer is
    // NotConnected.
    UserData::ClearSaveData();
    EXPECT_EQ(App::GetPelmoraAPIStatus(), App::PelmoraAPIStatus::NotConnected);
    // Puts a record back before the player is destroyed at the end of the test.
    UserData::CreateNewUserIfRequired();
}

} // namespace
} // namespace wickerlore::play
