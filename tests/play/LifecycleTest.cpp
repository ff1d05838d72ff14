/*
 * Takes the game through what a device does to it, such as the background, minimising, a resize or
 * a lost graphics context, and checks that money, layout and pictures come out right. Most tests
 * note the state, cause the event and compare. The later ones cover clearing the save data, runs
 * repeated from a seed and the text commands that drive a game. Repeatable runs matter to the
 * others too, as they compare exact amounts and whole pictures.
 */
#include "core/App.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "engine/Engine.h"
#include "support/play/Commands.h"
#include "support/play/Player.h"
#include "utils/Maths.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>

namespace wickerlore::play {
namespace {

using nlohmann::json;

// Each call overwrites the same file, so the bytes are returned as a copy that a later shot leaves
// alone. Binary mode keeps them unchanged on the way in.
std::string ShotBytes(Driver& driver) {
    const auto file = driver.Device().DataFolder() / "shot.png";
    driver.Shot(file);
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(Lifecycle, GoingToTheBackgroundSavesAndStopsTime) {
    UserStructure save = ReturningPlayer();
    Hero(save).statistics.income = 10;
    Player player(save);
    player.TapScene(3);
    const double money = player.Money();
    player.Deactivate();
    EXPECT_EQ(
        player.Stored().appVars.FindCharacterVars(Data::defaultCharacterID)->currencies.mainCurrency.Value(),
        money);
    player.Wait(30);
    player.Activate();
    player.Wait(1);
    // One second on screen pays 10. Had the 30 seconds in the background counted, it would be 310.
    EXPECT_EQ(player.Money(), money + 10);
}

TEST(Lifecycle, AMinimisedHourPaysAsAnHourOnScreenOnceAndAMinimisedMomentNothing) {
    // At the last chapter and level no reward stops the income or adds to it on the way.
    UserStructure save = UndisturbedPlayer(App::maxChapter);
    Hero(save).statistics.income = 1;
    Hero(save).playerCharacter.level = App::maxCharacterLevel;
    Player player(save);
    double money = player.Money();
    // The rate is measured over a minute of play instead of being taken from the income, so
    // anything else that changes the earnings is part of the comparison.
    player.Wait(60);
    const double perSecond = (player.Money() - money) / 60;
    ASSERT_GT(perSecond, 0);

    money = player.Money();
    // A minimise of no length must pay nothing, which shows that the payment follows the time and
    // not the event.
    player.Minimise(0);
    EXPECT_EQ(player.Money(), money);
    player.Minimise(3600);
    player.Wait(0.5);
    EXPECT_FALSE(player.Look().popUp) << player.Describe();
    // The margin of two seconds' earnings allows for the half second waited and for where a game
    // second happens to fall.
    EXPECT_NEAR(player.Money(), money + 3600 * perSecond, 2 * perSecond);
    // The hour is not paid again as time away.
    money = player.Money();
    player.ComeBackAfter(0);
    player.Wait(0.5);
    EXPECT_FALSE(player.Look().popUp) << player.Describe();
    EXPECT_NEAR(player.Money(), money, 5 * perSecond);
}

TEST(Lifecycle, AResizeRescalesTheScreensLayersThoughOneIsScaledOtherwiseForTheMoment) {
    Player player(ReturningPlayer());
    player.Wait(1);
    const double before = App::Metrics().scaleUpFactor;
    // As in the middle of a tween.
    App::StageLayer().SetScale(before * 1.25);
    player.Resize({1280, 2272});
    const double after = App::Metrics().scaleUpFactor;
    ASSERT_NE(after, before);
    // The resize must carry the extra 1.25 over in proportion. Setting the plain new factor would
    // make a running tween jump.
    EXPECT_DOUBLE_EQ(App::StageLayer().ScaleX(), after * 1.25);
    EXPECT_DOUBLE_EQ(App::StageLayer().ScaleY(), after * 1.25);
    EXPECT_EQ(App::PopUpsLayer().ScaleX(), after);
}

TEST(Lifecycle, AResizeDrawsAtTheNewSizeAndKeepsThePopUpTheScrollAndEveryPlace) {
    UserStructure save = ReturningPlayer();
    // A request made just now means that no rating offer is due, so no icon shakes and the two
    // views can be compared item by item.
    save.appVars.lastRateUsRequestTimestamp = startOfPlay;
    Player player(save, {.device = {.hasAdvertising = false}});
    player.TapOn("Open");
    player.Drag({160, 400}, {160, 300}, 0.5);
    player.Wait(1);
    player.TapOn("0 /sec");
    player.Wait(2);
    const View before = player.Look();
    ASSERT_TRUE(before.popUp);
    // Picks the first picture on screen, whatever it is, to follow its texture through the resize.
    const auto shown = std::ranges::find(before.items, Item::Kind::Image, &Item::kind);
    ASSERT_NE(shown, before.items.end());
    const engine::TexturePtr texture = App::DisplayEngine().Assets().GetTexture(shown->label);
    ASSERT_EQ(texture->Scale(), 2);

    // Past 640 by 960 pixels, the pictures come from the finer set.
    player.Resize({1280, 2272});
    const View after = player.Look();
    ASSERT_EQ(after.items.size(), before.items.size()) << Describe(after);
    for (std::size_t index = 0; index < after.items.size(); ++index) {
        const Item& was = before.items[index];
        const Item& is = after.items[index];
        EXPECT_EQ(is.label, was.label);
        // Positions that a list rounds to whole pixels may move by a part of one.
        for (const auto& [side, wasSide] : {std::pair{is.bounds.x, was.bounds.x},
                                            {is.bounds.y, was.bounds.y},
                                            {is.bounds.width, was.bounds.width},
                                            {is.bounds.height, was.bounds.height}}) {
            EXPECT_NEAR(side, wasSide, 0.5) << is.label;
        }
    }
    player.Wait(0.1);
    EXPECT_EQ(texture->Scale(), 4) << shown->label;
    // The finer picture has to arrive in the same texture object, since display objects that hold
    // this pointer would otherwise go on showing the coarse one.
    EXPECT_EQ(App::DisplayEngine().Assets().GetTexture(shown->label), texture);
    const std::string png = ShotBytes(player);
    // A PNG file has 8 bytes of signature, then 4 of length and 4 of chunk type, which puts the
    // width at byte 16 and the height at byte 20. The last byte read is therefore number 23.
    ASSERT_GT(png.size(), 24U);
    const auto bigEndian = [&png](std::size_t at) {
        // 2272 is stored as 0, 0, 8, 224, and 8 * 256 + 224 gives it back. The cast to unsigned
        // char matters for bytes such as 224, which a signed char would turn negative and so spoil
        // the upper bits.
        return (static_cast<unsigned char>(png[at]) << 24U) |
               (static_cast<unsigned char>(png[at + 1]) << 16U) |
               (static_cast<unsigned char>(png[at + 2]) << 8U) | static_cast<unsigned char>(png[at + 3]);
    };
    EXPECT_EQ(bigEndian(16), 1280U);
    EXPECT_EQ(bigEndian(20), 2272U);
    player.Choose(UFS::Out("back"));
    EXPECT_FALSE(player.Look().popUp);
}

TEST(Lifecycle, ALostContextComesBackToTheSamePicture) {
    // With no offer due, no icon shakes in the corner.
    UserStructure save = ReturningPlayer();
    save.appVars.lastRateUsRequestTimestamp = startOfPlay;
    Player player(save, {.device = {.hasAdvertising = false}});
    player.TapOn("Open");
    player.TapOn("0 /sec");
    player.Wait(2);
    const std::string before = ShotBytes(player);
    player.LoseContext();
    player.Wait(0.1);
    // Compared inside EXPECT_TRUE, so that a failure does not print the bytes of two pictures.
    EXPECT_TRUE(ShotBytes(player) == before);
    player.Choose(UFS::Out("back"));
    EXPECT_FALSE(player.Look().popUp);
}

TEST(Lifecycle, TheModeNoticeCanClearTheSaveData) {
    UserStructure save = ReturningPlayer(20);
    Player player(save, {.mode = "Test"});
    player.Restart();
    player.WaitFor("Thank you for helping to test Wickerlore!");
    player.Choose(UFS::Out("continue_clear_save_data"));
    player.WaitFor(UFS::Out("gifts_accept"));
    // Both values show a fresh record: the save began in chapter 20 and had been opened before.
    EXPECT_EQ(player.Vars().currentChapter, 1);
    EXPECT_EQ(player.Vars().totalTimesAppOpened, 1);
}

TEST(Lifecycle, TheSameSeedAndTouchesGiveTheSameRun) {
    const auto play = [](std::uint64_t seed) {
        Player player(ReturningPlayer(), {.seed = seed});
        // Within the scene, between the HUD and the bottom row, however tall the screen is, so that the
        // taps meet the tap objects that the seed places.
        const int sceneBand = Maths::ToInt(App::Metrics().maxHeight) - 300;
        for (int tap = 0; tap < 600; ++tap) {
            // The remainder is taken before the sum, so x runs from 40 to 279. For tap 7, 259 %
            // 240 is 19 and x becomes 59. The factors 37 and 53 spread the taps over the scene in
            // a fixed pattern, which leaves the seed as the one difference between runs.
            player.Tap({40.0 + tap * 37 % 240, 230.0 + tap * 53 % sceneBand});
            player.Wait(0.2);
        }
        return player.Record() + player.Describe();
    };
    const std::string first = play(7);
    EXPECT_EQ(play(7), first);
    // A different seed must change the outcome. Otherwise the check above would also pass if the
    // seed were ignored.
    EXPECT_NE(play(8), first);
}

TEST(Playtest, AnswersEveryCommandWithOneLineOfJson) {
    Driver driver;
    const auto ask = [&](const std::string& line) { return json::parse(RunCommand(driver, line).json); };
    // Kept in a variable of its own because the list below holds only a pointer to its characters.
    const std::string shot = "shot " + (driver.Device().DataFolder() / "shot.png").string();
    for (const char* line :
         {"wait 6", "draw on", "tap 1 1", "drag 1 1 50 50 0.1", "draw off", "type some words", "key tab",
          shot.c_str(), "deactivate", "activate", "lose-context"}) {
        EXPECT_EQ(ask(line), json::object()) << line;
    }
    // Covers an empty line, unknown words, missing or surplus arguments, numbers out of range and
    // a path that cannot be written. Each must be answered with an error, and the game must still
    // respond to the commands that follow.
    for (const char* line : {"", "dance", "wait", "wait -1", "wait nan", "tap 1", "tap 1 2 3", "key escape",
                             "draw", "look here", "shot /no/such/folder/x.png"}) {
        EXPECT_TRUE(ask(line).contains("error")) << line;
    }
    EXPECT_EQ(ask("look")["screen"], "Game");
    EXPECT_EQ(ask("record")["appVars"]["totalTimesAppOpened"], 1);
    EXPECT_FALSE(ask("heard")["sounds"].empty());
    // Asking hands over the sounds and clears them, so the same question straight afterwards finds
    // none.
    EXPECT_TRUE(ask("heard")["sounds"].empty());
    EXPECT_FALSE(ask("sent")["analytics"].empty());
    EXPECT_EQ(ask("missing"), json::parse(R"({"assets": [], "texts": []})"));
    const json stats = ask("stats");
    EXPECT_EQ(stats["frames"], 186);
    EXPECT_GT(stats["drawCalls"], 0);
    EXPECT_TRUE(RunCommand(driver, "quit").hasQuit);
}

} // namespace
} // namespace wickerlore::play
