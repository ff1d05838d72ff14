#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/timing/Clock.h"
#include "core/timing/GameJuggler.h"
#include "core/timing/GameTime.h"
#include "player/UserData.h"
#include "support/play/Player.h"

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
    clock.AddClockFunction("a", 1, [&] { runs += "a"; });
    clock.StartClock();
    player.Wait(2.5);
    EXPECT_EQ(runs, "aca");
    EXPECT_EQ(clock.FailureCount(), 1);

    clock.StopClock();
    player.Wait(10);
    clock.StartClock();
    player.Wait(0.5);
    EXPECT_EQ(runs, "acaa");
}

TEST(GameJuggler, AScreenChangeStopsOnlyTheFlaggedItems) {
    Player player(ReturningPlayer());
    std::string fired;
    GameJuggler::DelayCall("flagged", 1, [&] { fired += "f"; });
    GameJuggler::DelayCall("kept", 1, [&] { fired += "k"; }, {.removeOnScreenChange = false});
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
    for (const auto& step : {std::pair{-100.0, 100.0}, {60.0, 40.0}, {60.0, 0.0}}) {
        App::SetGameTime(saved + step.first);
        EXPECT_EQ(App::State().secondsSinceLastVisit, step.first);
        EXPECT_EQ(appVars.prisonTime, step.second);
    }
}

} // namespace
} // namespace wickerlore::play
