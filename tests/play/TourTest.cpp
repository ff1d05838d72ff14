#include "core/UFS.h"
#include "model/Themes.h"
#include "support/platform/Doubles.h"
#include "support/play/Player.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>

namespace wickerlore::play {
namespace {

/// Every screen of the main navigator, the gameplay screen last.
constexpr ScreenName screens[] = {ScreenName::TreasureShop, ScreenName::BookOfBrells,
                                  ScreenName::Milestones,   ScreenName::CardCollection,
                                  ScreenName::MoreOptions,  ScreenName::Game};

/// A player far enough on to own every hero, theme and expansion, with gems and scrolls to spend.
UserStructure Collector() {
    UserStructure save = ReturningPlayer(1000);
    save.appVars.gems = 100'000;
    save.appVars.magicScrolls = 1000;
    for (const ThemeRecord& theme : App::ThemeSettings()) {
        if (!theme.requiredCardID.empty() &&
            std::ranges::find(save.appVars.cards, theme.requiredCardID) == save.appVars.cards.end()) {
            save.appVars.cards.push_back(theme.requiredCardID);
        }
    }
    return save;
}

/// Taps each row of the list on the current screen that opens something, and closes what it opened.
void TapEachRow(Player& player, const std::vector<std::string>& rows) {
    for (const std::string& row : rows) {
        SCOPED_TRACE(row);
        player.ScrollTo(row);
        player.TapOn(row);
        player.Wait(0.5);
        player.Snap("tour-row-" + row);
        player.DismissAll();
    }
}

/// In mode "Debug" a missing text or a programming fault stops the game, so a tour that gets to its end has
/// met none. The player's destructor checks that nothing was asked of the asset tree that it lacks.
TEST(Tour, EveryScreenPopUpHeroAndThemeInDebugModeFindsEverythingItNeeds) {
    Player player(Collector(), {.mode = "Debug"});

    for (const std::string& heroID : Data::PlayableCharacterIDs()) {
        SCOPED_TRACE(heroID);
        player.TapOn("icons/other/switch");
        player.TapOn("icons/medium/" + heroID);
        player.WaitUntil([&] { return !player.Look().inputLocked; });
        player.DismissAll();
        player.TapScene(3);
        player.TapOn("Open");
        for (int scene = 0; scene < 4; ++scene) {
            player.TapOn("icons/large/arrow-right");
            player.Wait(0.3);
        }
        player.Snap("tour-hero-" + heroID);
        player.TapOn("icons/large/arrow-left");
    }

    for (const ThemeRecord& theme : App::ThemeSettings()) {
        SCOPED_TRACE(theme.name);
        player.Open(ScreenName::MoreOptions);
        player.ScrollTo(UFS::Out("change_theme"));
        player.TapOn(UFS::Out("change_theme"));
        player.Choose(theme.name);
        for (const ScreenName screen : screens) {
            player.Open(screen);
            player.Wait(1);
            player.Snap(fmt::format("tour-{}-{}", theme.name, static_cast<int>(screen)));
            player.DismissAll();
        }
    }

    player.Open(ScreenName::MoreOptions);
    TapEachRow(player, {UFS::Out("pelmora"), UFS::Out("send_feedback"), UFS::Out("view_stats"),
                        UFS::Out("additional_settings"), "Debug Settings"});

    player.TapOn(UFS::Out("additional_settings"));
    player.Choose(UFS::Out("about"));
    player.Wait(0.5);
    player.Snap("tour-about");
    player.DismissAll();
    player.Open(ScreenName::TreasureShop);
    TapEachRow(player, {"Time Warp", "Big Red Button"});

    player.Quit();
    player.Device().Clock().SetUnixSeconds(player.Device().Clock().UnixTimeMs() / 1000 - 600);
    player.Restart();
    player.WaitForMain();
    player.WaitUntil([&] { return player.Look().screen == "Prison"; });
    player.Snap("tour-prison");
    player.DismissAll();
}

} // namespace
} // namespace wickerlore::play
