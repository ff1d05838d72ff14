/*
 * Offers the playable characters in a grid over the screen and carries out the switch to the
 * chosen one. A tap writes the choice to the save record, then the new character's assets load
 * while input is locked and the clock stands still, and FinishSwitch shows the gameplay screen and
 * undoes both. The first start takes the same path without a previous character. The choice lives
 * in the save record alone, which the top buttons also read for their icon.
 */
#include "screens/main/CharacterSelection.h"

#include "core/App.h"
#include "core/AppState.h"
#include "core/Assets.h"
#include "core/InputLock.h"
#include "core/UFS.h"
#include "core/display/Layout.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "core/timing/Clock.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "model/tables/Data.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/main/Main.h"
#include "screens/main/TopButtons.h"
#include "screens/main/Tutorials.h"
#include "ui/graphics/Animations.h"
#include "ui/popups/FeedbackPopUps.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/theme/InterfaceTheme.h"
#include "ui/widgets/buttons/TopToggleButton.h"

namespace wickerlore {
namespace {

constexpr int mysteryCharacterCount = 4;
constexpr double gridGap = 10;
constexpr double frameRim = 3;
constexpr int gridColumns = 4;
// Four buttons and five gaps, one on either side of each button: the gaps alone take 5 * 10 = 50.
constexpr double gridWidth = gridColumns * (TopToggleButton::buttonSize + gridGap) + gridGap;

void ShowAsLocked(TopToggleButton& button) {
    button.SetEnabled(false);
    button.IconImage().SetColor(engine::black);
    button.IconImage().SetAlpha(0.5);
}

} // namespace

CharacterSelection::CharacterSelection(Main& main) : _main(main) {
    // This is a reference into the save record, so the fallback below replaces an unplayable ID
    // there too. Main creates this object before the top buttons, which read the ID for their
    // icon.
    std::string& characterID = UserData::User().appVars.currentCharacterID;
    if (!Data::IsPlayableCharacter(characterID)) {
        characterID = Data::defaultCharacterID;
    }
}

const std::string& CharacterSelection::CurrentCharacterID() {
    return UserData::User().appVars.currentCharacterID;
}

std::string CharacterSelection::IconOf(std::string_view characterID) {
    return "icons/medium/" + std::string(characterID);
}

void CharacterSelection::ShowCharacterSelection() {
    // An open panel goes first, so a second call replaces the grid and does not stack another on
    // it.
    HideCharacterSelection();
    const ScreenMetrics& metrics = App::Metrics();
    _panel = _main.Add<engine::Sprite>();

    const auto dimming = _panel->Add<engine::Quad>(metrics.maxWidth, metrics.maxHeight, engine::black);
    dimming->SetAlpha(0.5);
    // The dimming is the panel's first child and so lies under the grid: a tap beside the buttons
    // closes the panel.
    App::OnTap(*dimming, this, [this] { HideCharacterSelection(); });

    const auto grid = Layout::CreateLayoutContainer({.kind = LayoutKind::TiledRows,
                                                     .gap = gridGap,
                                                     .paddingTop = gridGap,
                                                     .paddingBottom = gridGap,
                                                     .horizontalAlign = HorizontalAlign::Center});
    grid->SetWidth(gridWidth);
    grid->SetPosition((metrics.maxWidth - gridWidth) / 2, TopButtons::Bottom() + gridGap / 2);
    for (const std::string& characterID : Data::PlayableCharacterIDs()) {
        grid->AddChild(CreateCharacterButton(characterID));
    }
    for (int i = 0; i < mysteryCharacterCount; ++i) {
        grid->AddChild(CreateMysteryButton());
    }
    // The grid has a fixed width but no set height, so it is measured after the last button is in.
    // The frame reaches 3 beyond it on each side and is added before it, to lie behind the
    // buttons.
    const auto frame = InterfaceTheme::CreateFrame(grid->Bounds().Inflated(frameRim, frameRim));
    frame->SetTouchable(false);
    _panel->AddChild(frame);
    _panel->AddChild(grid);
}

void CharacterSelection::HideCharacterSelection() {
    App::RemoveAndDispose(_panel);
}

std::shared_ptr<TopToggleButton> CharacterSelection::CreateCharacterButton(const std::string& characterID) {
    // The callbacks hold their own copy of the ID, as they run long after this call.
    auto button = std::make_shared<TopToggleButton>(TopToggleButton::Settings{
        .ID = characterID,
        .icon = IconOf(characterID),
        .onClickFunction = OutsideTutorials([this, characterID] { SelectCharacter(characterID); }),
        .lockedOnClickFunction =
            OutsideTutorials([] { PopUps::NarratorPopUp(UFS::Out("character_select_not_unlocked")); }),
        .alreadySelectedMessage = UFS::Out("character_select_already_selected")});
    button->SetSelected(characterID == CurrentCharacterID());
    if (!UserData::IsCardUnlocked(characterID)) {
        ShowAsLocked(*button);
    }
    return button;
}

std::shared_ptr<TopToggleButton> CharacterSelection::CreateMysteryButton() {
    auto button = std::make_shared<TopToggleButton>(TopToggleButton::Settings{
        .icon = "icons/medium/mystery-character",
        .lockedOnClickFunction = OutsideTutorials([] { PopUps::MysteryCharacterRatingsRequestPopUp(); })});
    ShowAsLocked(*button);
    return button;
}

std::function<void()> CharacterSelection::OutsideTutorials(std::function<void()> action) {
    // The tutorial is checked at the moment of the tap, not when the button is built, so a grid
    // that is already open follows a tutorial's start and end.
    return Guard([this, run = std::move(action)] {
        if (!_main.GetTutorials().IsRunning()) {
            run();
        }
    });
}

void CharacterSelection::SelectCharacter(std::optional<std::string> characterID) {
    // This must be a copy. CurrentCharacterID returns a reference to the field that the next line
    // overwrites, so a reference would equal the new ID and the switch would be taken for no
    // change. Without an argument both IDs are equal, and the call just leads back to the gameplay
    // screen.
    const std::string previous = CurrentCharacterID();
    UserData::User().appVars.currentCharacterID = characterID.value_or(previous);
    HideCharacterSelection();
    _main.GetTopButtons().ShowCurrentCharacter();
    LoadAndSwitchCharacters(previous);
}

void CharacterSelection::LoadAndSwitchCharacters(const std::optional<std::string>& previousCharacterID) {
    // An empty optional equals no string, so the first start goes on to load, even though the
    // current character is already settled.
    if (previousCharacterID == CurrentCharacterID()) {
        ShowGame(/*alreadyLoaded=*/true);
        return;
    }
    // Input and clock stay held until FinishSwitch runs as the loading callback; each exit from
    // that path has to release both.
    App::UserInteraction(Input::LockedWithOverlay);
    App::AppClock().StopClock();
    Assets::UpdateAssets(AssetMethod::Add, Assets::CharacterSet(CurrentCharacterID()),
                         Guard([this, previousCharacterID] { FinishSwitch(previousCharacterID); }));
}

void CharacterSelection::FinishSwitch(const std::optional<std::string>& previousCharacterID) {
    // The overlay is fully black after Main's FreezeWhileLoading; a switch during play does not
    // black it out and so skips the fade.
    if (App::FadeToBlackOverlay().Alpha() == 1) {
        Animations::FadeOut(App::FadeToBlackOverlay(), 1);
    }
    // Just the first showing has no previous character, so it alone loads the screen as not yet
    // loaded.
    ShowGame(/*alreadyLoaded=*/previousCharacterID.has_value());
    if (previousCharacterID) {
        // The old character's assets go after ShowGame, so they are still there while the screen
        // changes over to the new ones.
        Assets::UpdateAssets(AssetMethod::Remove, Assets::CharacterSet(*previousCharacterID));
    }
    App::AppClock().StartClock();
    // FreezeWhileLoading sets this flag to hold input off during the start, so it is cleared
    // before input is turned on.
    App::State().preventChangesToUserInteraction = false;
    App::UserInteraction(Input::On);
}

void CharacterSelection::ShowGame(bool alreadyLoaded) {
    const ScreenSettings settings{.alreadyLoaded = alreadyLoaded};
    // If the gameplay screen is already showing, it is loaded again in place; from another screen
    // the navigator has to change to it.
    if (_main.HostNavigator().CurrentScreen() == ScreenName::Game) {
        _main.GetGame().Load(settings);
    } else {
        _main.HostNavigator().ChangeCurrentScreen(ScreenName::Game, {.settings = settings});
    }
}

} // namespace wickerlore
