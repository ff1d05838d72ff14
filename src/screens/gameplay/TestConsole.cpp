/*
 * Builds the cheat menus and the hidden icon that opens them. A menu is a list of commands, each a
 * label, a function that takes the game, and perhaps an icon; ShowMenu turns them into the choices
 * of a pop-up. A command may itself open another menu, as the currency and alien entries do. Most
 * cheats go through the same calls as normal play, while some write straight to the user's record
 * or the currency.
 */
#include "screens/gameplay/TestConsole.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/Translations.h"
#include "core/display/ScreenSizer.h"
#include "core/timing/GameJuggler.h"
#include "engine/animation/DelayedCall.h"
#include "engine/display/Image.h"
#include "model/formulas/Progression.h"
#include "model/tables/Data.h"
#include "platform/Device.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "screens/gameplay/CurrencyLimit.h"
#include "screens/gameplay/Earning.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/battle/Battle.h"
#include "screens/gameplay/battle/BattleArt.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/widgets/CardCapture.h"
#include "utils/ConwayWechslerSystem.h"
#include "utils/Maths.h"

#include <algorithm>
#include <limits>

namespace wickerlore::TestConsole {
namespace {

struct Command {
    std::string label;
    std::function<void(Game&)> run;
    std::string icon;
};

void ShowMenu(Game& game, const std::vector<Command>& commands) {
    ChoiceItems choices;
    for (const Command& command : commands) {
        // The function is copied into the closure, because the commands may be a temporary list
        // that is gone by the time a row is pressed. The guard ties the press to the game object.
        ChoiceButtonObject choice =
            SlimCaptionChoice(command.label, game.Guard([&game, run = command.run] { run(game); }));
        choice.icon = command.icon;
        choices.emplace_back(std::move(choice));
    }
    choices.emplace_back(WayOut(SlimChoice("back")));
    PopUpsManager::PopUp({.title = "Test Console", .choices = std::move(choices)});
}

AppVars& Record() {
    return UserData::User().appVars;
}

double Roll(double low, double high) {
    return Maths::RandomNumberBetween(App::Random(), low, high);
}

/// The next point of experience completes the chapter.
void GoToEndOfChapter(double chapter) {
    // The chapter goes in first, since the experience required is worked out from the record that
    // holds it. Callers pass one chapter less than they promise: from 20, "Gain 10 Chapters"
    // passes 29, and the next point of experience leads to 30.
    Record().currentChapter = std::min(chapter, App::maxChapter);
    Record().chapterExperience = Progression::GetNextChapterExperienceRequired(Record());
}

// The amount counts in the currency's current units, so the same command is worth more once the
// offset has grown.
void Gain(Game& game, double amount) {
    Stats::SetStat(game, Stat::MainCurrency, ModType::Increase, amount);
}

// Puts the currency just short of a power of ten by lowering the offset by one step and filling
// the value to half its maximum. It writes past SetStat, which would have looked for the limit, so
// the limit handler is called by hand.
void JumpBelow(Game& game, double powerOfTen) {
    OffsetNumber& currency = game.Vars().currencies.mainCurrency;
    currency.SetOffset(powerOfTen - ConwayWechslerSystem::offsetAmount);
    currency.SetValue(App::absoluteMaxNumber / 2);
    CurrencyLimit::MainCurrencyLimitReached(game);
}

void RandomizeForScreenshots(Game& game) {
    GoToEndOfChapter(Roll(300, 600));
    // Two rolls multiplied give a level between 1 and 200, with low levels more common than one
    // even roll would give: 40 times 1.5 is 60. The single level granted afterwards goes through
    // Earning like one gained in play.
    const double level = Roll(1, 100);
    game.Vars().playerCharacter.level = level * Roll(1, 2);
    Earning::GiveLevels(game, 1);
    UserData::GivePlayerGemsMagicScrollsAndSave(350, Currency::Gems);
    UserData::GivePlayerGemsMagicScrollsAndSave(75, Currency::MagicScrolls);
    // Adds between 1e13 and 1e26 of the current units.
    Gain(game, 1e13 * Roll(1, 1e13));
}

void SaveBogusData(Game& /*game*/) {
    App::State().saveBogusData = true;
    Debug::Trace("App will now save bogus data.");
}

void ShowWordNumbers(Game& /*game*/) {
    const std::string names = ConwayWechslerSystem::GenerateList(10, 1);
    App::Device().clipboard.SetText(names);
    PopUps::NarratorPopUp(names);
}

void MultiplyForAMinute(Game& game) {
    // One repeating call, a second apart and 60 times over, multiplies by 10 to the power of 180
    // in all. SetStat runs each time, so titles and limits turn up on the way as they do in play.
    const auto multiply =
        game.Guard([&game] { Stats::SetStat(game, Stat::MainCurrency, ModType::Multiply, 1000); });
    GameJuggler::Add(std::make_shared<engine::DelayedCall>(multiply, 1, 60), "testDelayedCall");
}

// Captures the stat and value by copy, because the returned function runs long after this call has
// ended.
std::function<void(Game&)> SetTo(Stat stat, double value) {
    return [=](Game& game) { Stats::SetStat(game, stat, ModType::Set, value); };
}

void ShowCurrencyMenu(Game& shownOn) {
    constexpr double largest = std::numeric_limits<double>::max();
    ShowMenu(shownOn,
             {
                 {"Show word numbers list", ShowWordNumbers},
                 {"Multiply Currency x1,000 Every 1 Second (for 60 seconds).", MultiplyForAMinute},
                 {"Set Global Tap Multiplier To 1,151,000,000", SetTo(Stat::TapMultiplier, 1'151'000'000)},
                 {"Set Tap Multiplier To MAX", SetTo(Stat::TapMultiplier, largest)},
                 {"Set Income Multiplier To MAX", SetTo(Stat::IncomeMultiplier, largest)},
                 {"Gain 100,000", [](Game& game) { Gain(game, 100'000); }},
                 {"Gain 1 Billion", [](Game& game) { Gain(game, 1'000'000'000); }},
             });
}

void ShowAlienMenu(Game& shownOn) {
    std::vector<Command> commands;
    // The ID is copied into each command, which outlives the loop. The fight begins through
    // BattleSetup, so its refusals hold here too, such as when the game screen is not the current
    // one.
    for (const std::string& alienID : Data::AlienIDs()) {
        commands.push_back({App::EnemyText(alienID).name + " (Impossible)",
                            [alienID](Game& game) { game.GetBattle().BattleSetup(alienID); },
                            BattleArt::EnemyIcon(alienID)});
    }
    ShowMenu(shownOn, commands);
}

void ShowConsole(Game& shownOn) {
    // The labels read these switches while the menu is being built, so a flip shows the next time
    // the console is opened. The pop-up switch is a "disable" flag, hence true reads "Off".
    const Game::Cheats& cheats = shownOn.cheats;
    ShowMenu(
        shownOn,
        {
            {"Gain 10 Chapters", [](Game&) { GoToEndOfChapter(Record().currentChapter + 9); }},
            {"Set chapter to 180 (reset app afterwards to unlock cards)",
             [](Game&) { GoToEndOfChapter(179); }},
            {"Set chapter to 300 (reset app afterwards to unlock cards)",
             [](Game&) { GoToEndOfChapter(299); }},
            {fmt::format(R"("You are a Millioniare" pop-ups: {})", cheats.disableXAirePopUps ? "Off" : "On"),
             [](Game& game) { game.cheats.disableXAirePopUps = !game.cheats.disableXAirePopUps; }},
            {"Jump to Novenonagintanongentillinovenonagintanongentillionaire",
             [](Game& game) { JumpBelow(game, 3'000'003); }},
            {"Jump to Infinitillion",
             [](Game& game) { JumpBelow(game, ConwayWechslerSystem::infinitillionPowerOf); }},
            {fmt::format("All Purchases Free (will show price): {}", cheats.purchasesAllFree),
             [](Game& game) { game.cheats.purchasesAllFree = !game.cheats.purchasesAllFree; }},
            {"Set Chapter Progress Multiplier To 100,000",
             [](Game&) { Record().globalChapterMultiplier = 100'000; }},
            {"Set Character Level Multiplier To 10",
             [](Game&) { Record().globalCharacterLevelMultiplier = 10; }},
            {"Randomize for Screenshots", RandomizeForScreenshots},
            {"Gain 10 Character Levels", [](Game& game) { Earning::GiveLevels(game, 10); }},
            {"Save Bogus Data", SaveBogusData},
            {"+10,000 Gems",
             [](Game&) { UserData::GivePlayerGemsMagicScrollsAndSave(10'000, Currency::Gems); }},
            {"+10,000 Magic Scrolls",
             [](Game&) { UserData::GivePlayerGemsMagicScrollsAndSave(10'000, Currency::MagicScrolls); }},
            {"Test Currency", ShowCurrencyMenu},
            {"Test Battles: Aliens", ShowAlienMenu},
            {"Capture All Cards", [](Game&) { Cards::CaptureAllCards(); }},
        });
}

} // namespace

void AddTestConsoleIcon(Game& game) {
    const auto icon = Assets::CreateImage("icons/medium/settings");
    icon->SetAlpha(0);
    // The icon is a child of the game, so the game's own offset is taken away to pin it to the
    // screen. With the game at 50 and a top offset of 20, the local y is -28, which lands at 22.
    icon->SetPosition(2, 2 - game.Y() + App::Metrics().topOffset);
    game.AddChild(icon);
    App::OnTap(*icon, game, [&game] { ShowConsole(game); });
}

} // namespace wickerlore::TestConsole
