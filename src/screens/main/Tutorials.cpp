/*
 * Walks the player through a named list of texts, one step per confirmation. Starting a tutorial
 * fills `_current`, and `ContinueTutorial` then clears the last step's bubble and gesture, takes
 * the next text and shows it, either through the narrator or as a bubble beside a highlighted
 * control. Closing the pop-up or tapping the highlight calls `ContinueTutorial` again, so the
 * player sets the pace. When the texts run out, the name is recorded as completed and saved.
 */
#include "screens/main/Tutorials.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/Translations.h"
#include "core/display/Position.h"
#include "engine/display/Image.h"
#include "model/tables/Data.h"
#include "model/tables/GameData.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Scenes.h"
#include "screens/gameplay/hud/CenterTexts.h"
#include "screens/gameplay/hud/Hud.h"
#include "screens/main/CharacterSelection.h"
#include "screens/main/Main.h"
#include "screens/main/TopButtons.h"
#include "ui/graphics/HighlightObjects.h"
#include "ui/graphics/PopOuts.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/widgets/buttons/TopToggleButton.h"
#include "utils/Arrays.h"
#include "utils/Strings.h"

namespace wickerlore {
namespace {

constexpr std::string_view gameTutorial = ToText(ScreenName::Game);
constexpr double widestBubble = 150;
constexpr double gestureBelowCenter = 50;

/// The steps of the gameplay screen's tutorial that are not the narrator's.
enum GameStep : std::size_t {
    // These match `step` after it has been raised, so they count from 1: `Hero` is the text at
    // index 1.
    Hero = 2,
    OtherHeroes,
    Tapping,
    CurrencyDisplay,
    OpenButton,
    SceneArrow,
    OpenButtonAgain,
    // The names above run up to 8, so step 1 and steps 9 to 11 have none and fall through to the
    // narrator.
    SendOff = 12,
};

} // namespace

void Tutorials::PlayTutorial(std::string_view name) {
    Debug::Trace("[Tut] Check for {}", name);
    // A launch that ends in prison asks for its tutorial twice.
    const bool isPlaying = _current && _current->name == name;
    if (!isPlaying && !Arrays::in_array(name, UserData::User().appVars.tutorialsCompleted)) {
        _current = Tutorial{.name = std::string(name)};
        ContinueTutorial();
    }
}

void Tutorials::ResetTutorials() {
    // With any other character nothing is cleared; the notice names the one to switch to.
    if (CharacterSelection::CurrentCharacterID() != Data::defaultCharacterID) {
        PopUps::NarratorPopUp(
            UFS::Out("replay_tutorial_notice", {App::CardText(Data::defaultCharacterID).name}));
        return;
    }
    // All tutorials are forgotten, not just the gameplay one, and this is saved before the replay
    // starts. Quitting halfway therefore leaves them all to be shown again.
    UserData::User().appVars.tutorialsCompleted.clear();
    UserData::SaveUserData();
    _main.GetTopButtons().CharacterButton().SelectThis();
    PlayTutorial(gameTutorial);
}

void Tutorials::ContinueTutorial() {
    // A callback that arrives after the tutorial has finished ends here.
    if (!_current) {
        return;
    }
    App::RemoveAndDispose(_current->popOut);
    App::RemoveAndDispose(_current->gesture);
    const auto steps = App::TutorialSteps(_current->name);
    // The old value is the index and the new one the step on show: the first call reads text 0 and
    // leaves `step` at 1. With 12 texts, the thirteenth call gets index 12 and finishes.
    const std::size_t index = _current->step++;
    // An empty text also ends the tutorial, even if more texts follow it.
    if (index >= steps.size() || steps[index].empty()) {
        Finish();
        return;
    }
    const std::string& currency =
        GameData::GetGameSettings(CharacterSelection::CurrentCharacterID()).mainCurrency;
    std::string text = Strings::str_replace("[mainCurrency]", currency, steps[index]);
    Debug::Trace("Next tutorial text: {}", text);
    if (_current->name == gameTutorial) {
        ShowGameStep(std::move(text));
    } else {
        Narrate(std::move(text));
    }
}

void Tutorials::Finish() {
    // The name lives in `_current`, so it has to be copied out before the reset.
    UserData::User().appVars.tutorialsCompleted.push_back(_current->name);
    _current.reset();
    UserData::SaveUserData();
}

void Tutorials::Narrate(std::string text) {
    // Only the opening text waits before it appears; the later ones follow without a delay.
    PopUps::NarratorPopUp(std::move(text), {.waitPeriod = _current->step == 1 ? App::popUpsWaitPeriod : 0,
                                            .afterLastPopUpFunction = Guard([this] { ContinueTutorial(); })});
}

void Tutorials::ShowGameStep(std::string text) {
    Game& game = _main.GetGame();
    switch (_current->step) {
    case Hero:
    case OtherHeroes:
        PointAt(_main.GetTopButtons().CharacterButton(), PopOutPosition::BottomRight, {.text = text});
        break;
    case Tapping:
        ShowTapGesture(std::move(text));
        break;
    case CurrencyDisplay:
        PointAt(game.GetHud().Block(), PopOutPosition::BottomCenter,
                {.text = text, .popOutBackImage = PopOutBack::Center});
        break;
    case OpenButton:
    case OpenButtonAgain:
        PointAt(game.GetScenes().CurrentSceneButton(), PopOutPosition::TopCenter,
                {.text = text, .popOutBackImage = PopOutBack::Center, .flipY = true});
        break;
    case SceneArrow:
        PointAt(game.GetScenes().SceneRightButton(), PopOutPosition::TopLeft,
                {.text = text, .flipX = true, .flipY = true});
        break;
    case SendOff:
        // This step needs no tap: it moves straight on, which may finish the tutorial and empty
        // `_current`. Nothing after the call may rely on it.
        game.GetScenes().CloseChoiceList();
        game.GetCenterTexts().AddSplashTextFieldEffect(std::move(text));
        ContinueTutorial();
        break;
    default:
        Narrate(std::move(text));
    }
}

void Tutorials::ShowTapGesture(std::string text) {
    const auto gesture = Assets::CreateImage("gestures/tap");
    _main.AddChild(gesture);
    Position::AnchorTo(*gesture, Anchor::Center, {0, gestureBelowCenter});
    // `PointAt` compares its target with this field, so the gesture must be stored before that
    // call.
    _current->gesture = gesture;
    PointAt(*gesture, PopOutPosition::TopCenter,
            {.text = std::move(text), .popOutBackImage = PopOutBack::Center, .flipY = true, .xOffset = -4});
}

void Tutorials::PointAt(engine::DisplayObject& target, PopOutPosition position,
                        const PopOutProperties& bubble) {
    // The gesture is a plain image, so it is the one target that gets the click function attached
    // to itself. For the other targets the flag is false.
    HighlightObjects::Highlight(target, {.onClick = Guard([this] { ContinueTutorial(); }),
                                         .addOnClickFunctionToTarget = &target == _current->gesture.get()});
    // The caller's bubble is constant, so a copy takes the width limit that all bubbles share.
    PopOutProperties properties = bubble;
    properties.maxWidth = widestBubble;
    _current->popOut = PopOuts::PopOutWithTimeout(properties, position, target, {.timeout = 0});
}

} // namespace wickerlore
