/*
 * Keeps the run's main screen and its factory in one slot, and answers questions about hosted
 * screens through that main screen's own navigator. SetMainScreenFactory must come first, since
 * the other functions need the screen that it makes. A reload makes another from the same factory.
 */
#include "core/navigation/Screens.h"

#include "core/RunLocal.h"
#include "core/navigation/Navigator.h"

namespace wickerlore::App {
namespace {

struct MainSlot {
    std::function<std::shared_ptr<LoadableScreen>()> make;
    std::shared_ptr<MainScreen> main;
};

void MakeMain() {
    MainSlot& slot = RunLocal<MainSlot>();
    const std::shared_ptr<LoadableScreen> screen = slot.make();
    // The slot and the navigator share one object, so both are replaced together.
    slot.main = std::dynamic_pointer_cast<MainScreen>(screen);
    RootNavigator().AddKeptScreen(ScreenName::Main, screen);
}

} // namespace

void SetMainScreenFactory(std::function<std::shared_ptr<LoadableScreen>()> makeMain) {
    RunLocal<MainSlot>().make = std::move(makeMain);
    MakeMain();
}

MainScreen& CurrentMain() {
    return *RunLocal<MainSlot>().main;
}

ScreenName CurrentHostedScreenName() {
    return CurrentMain().HostNavigator().CurrentScreen();
}

HostedScreen* CurrentHostedScreen() {
    return CurrentMain().HostNavigator().ScreenAs<HostedScreen>();
}

CharacterVars* CurrentCharacterVars() {
    GameplayScreen* gameplay = CurrentMain().Gameplay();
    return gameplay != nullptr ? gameplay->CurrentCharacterVars() : nullptr;
}

void ReloadMain() {
    // Made first, so that ReloadAs finds the new instance registered under Main.
    MakeMain();
    RootNavigator().ReloadAs(ScreenName::Main);
}

} // namespace wickerlore::App
