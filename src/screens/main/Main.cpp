/*
 * Builds the main screen and starts the first character's loading behind a black overlay. Load
 * creates the collaborators in an order they depend on, registers the hosted screens with the
 * navigator, and ends by handing over to CharacterSelection, whose FinishSwitch lifts the overlay
 * and the input lock. A theme change updates the shared theme first and then has the parts that
 * use it rebuilt.
 */
#include "screens/main/Main.h"

#include "core/App.h"
#include "core/AppEventDispatcher.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "core/Sounds.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "core/timing/GameJuggler.h"
#include "online/AnalyticsTracker.h"
#include "player/UserData.h"
#include "screens/BookOfBrells.h"
#include "screens/CardCollection.h"
#include "screens/Milestones.h"
#include "screens/MoreOptions.h"
#include "screens/Prison.h"
#include "screens/TreasureShop.h"
#include "screens/gameplay/Game.h"
#include "screens/main/CharacterSelection.h"
#include "screens/main/Header.h"
#include "screens/main/TopButtons.h"
#include "screens/main/TopRightOffers.h"
#include "screens/main/Tutorials.h"
#include "screens/main/VideoRewards.h"
#include "ui/popups/PortraitPopUps.h"

namespace wickerlore {
namespace {

/// Tells a returning player with an account, once, that the account service cannot be reached.
void MainReady() {
    AppState& state = App::State();
    const UserStructure& user = UserData::User();
    if (user.appVars.totalTimesAppOpened > 1 && user.pelmora.HasCredentials() && state.pelmoraAPIOffline &&
        state.showPelmoraStatusPopOut) {
        // Cleared before the pop-up is made, so the notice shows once for this app state.
        state.showPelmoraStatusPopOut = false;
        PopUps::NarratorPopUp(UFS::Out("pelmora_connection_issue"));
    }
}

/// Blacks the screen out and holds input off until the first character has loaded.
void FreezeWhileLoading() {
    // A fade still running would go on changing the overlay's alpha. FinishSwitch fades the
    // overlay out just when it finds the alpha at exactly 1, so the tween has to go before the
    // value is set.
    GameJuggler::RemoveTweensFromTarget(&App::FadeToBlackOverlay());
    App::FadeToBlackOverlay().SetAlpha(1);
    App::UserInteraction(Input::LockedWithOverlay);
    // Set after the lock above, so that it keeps that lock in place; FinishSwitch clears it.
    App::State().preventChangesToUserInteraction = true;
}

template <typename Screen>
void AddSideScreen(Main& main, ScreenName name) {
    main.HostNavigator().AddFreshScreen(name, [&main] { return std::make_shared<Screen>(main); });
}

} // namespace

// The navigator exists before Load, so HostNavigator and Dispose can use it without a check.
Main::Main() : _navigator(std::make_shared<Navigator>("Main")) {}

void Main::Load(const std::optional<ScreenSettings>& settings) {
    // Everything below is built once; running it again would add a second header and second
    // buttons.
    if (settings && settings->alreadyLoaded) {
        return;
    }
    FreezeWhileLoading();
    _tutorials = std::make_shared<Tutorials>(*this);
    // Its constructor settles the current character, which TopButtons reads below for its first
    // icon.
    _characterSelection = std::make_shared<CharacterSelection>(*this);

    // Later children lie on top, so the hosted screens stay beneath the header, offers and
    // buttons.
    AddChild(_navigator);
    _header = Add<Header>();
    _topRightOffers = Add<TopRightOffers>();
    _topButtons = Add<TopButtons>(*this);
    NavigatorSetup();

    // The account notice waits until the pop-ups already showing have been dealt with.
    if (App::State().showingPopUp) {
        App::Events().popUpQueueEmpty.ConnectOnce(this, MainReady);
    } else {
        MainReady();
    }
    // This comes last because the end of loading opens the Game screen, which NavigatorSetup has
    // to have registered.
    _characterSelection->LoadAndSwitchCharacters();
}

void Main::Dispose() {
    // Both objects are created together in Load, so one test covers them when Load has not run.
    if (_tutorials) {
        _tutorials->Dispose();
        _characterSelection->Dispose();
    }
    _navigator->Dispose();
    LoadableScreen::Dispose();
}

void Main::NavigatorSetup() {
    _navigator->SetSize(App::Metrics().maxWidth, App::Metrics().maxHeight);
    _game = std::make_shared<Game>(*this);
    // The one Game object is kept and reused, while the side screens below are made anew by a
    // factory.
    _navigator->AddKeptScreen(ScreenName::Game, _game);
    AddSideScreen<CardCollection>(*this, ScreenName::CardCollection);
    AddSideScreen<Milestones>(*this, ScreenName::Milestones);
    AddSideScreen<TreasureShop>(*this, ScreenName::TreasureShop);
    AddSideScreen<BookOfBrells>(*this, ScreenName::BookOfBrells);
    AddSideScreen<MoreOptions>(*this, ScreenName::MoreOptions);
    AddSideScreen<Prison>(*this, ScreenName::Prison);
}

double Main::NavigatorY() const {
    return TopButtons::Bottom() + marginTopBottom;
}

GameplayScreen* Main::Gameplay() {
    return _game.get();
}

void Main::ThemeChanged(const std::string& themeID) {
    UserData::User().appVars.currentTheme = themeID;
    // The record and the app's theme change before anything is rebuilt, since the rebuilt parts
    // read the current theme.
    App::SetCurrentTheme(themeID);
    UserData::SaveUserData();
    AnalyticsTracker::TrackEvent("Theme", "Changed", themeID);
    Sounds::PlayEventMusic("theme-changed");

    _game->ThemeChanged();
    _topButtons->AddTopButtons();
    _header->AddChapterProgressBar();
    // The reload passes on the settings the screen has now, so it comes back as it was opened.
    _navigator->ReloadCurrentScreen(
        {.settings = _navigator->CurrentScreenSettings(), .transitionType = TransitionType::FadeInFromBlack});
}

void Main::GiveRewardVideoAd() {
    // Before Load there is no gameplay screen to reward, and the call does nothing.
    if (_game) {
        VideoRewards::GiveRewardVideoAd(*_game);
    }
}

void Main::GiveAntiRewardVideoAd() {
    if (_game) {
        VideoRewards::GiveAntiRewardVideoAd(*_game);
    }
}

} // namespace wickerlore
