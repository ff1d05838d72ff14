/*
 * Runs the bottom row of the gameplay screen and keeps the scene picture and the choice list in
 * step with it. SwitchScene is the common path for a new scene and for a rebuild: it clears old
 * effects, sets the picture, fills the list and places it. What it shows depends on the
 * character's state, where an action in progress replaces the scene's picture and rows with those
 * of the battle. Rebuild must come first, since the other methods use the button and the shade
 * that it creates.
 */
#include "screens/gameplay/Scenes.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Sounds.h"
#include "core/display/ScreenSizer.h"
#include "engine/display/Image.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Upgrades.h"
#include "screens/gameplay/battle/Battle.h"
#include "screens/gameplay/battle/BattleArt.h"
#include "screens/gameplay/hud/CenterTexts.h"
#include "screens/gameplay/hud/Hud.h"
#include "screens/main/Main.h"
#include "ui/choices/ChoiceList.h"
#include "ui/graphics/Effects.h"
#include "ui/graphics/Particles.h"
#include "ui/widgets/ViewPort.h"
#include "ui/widgets/buttons/MediumToggleButton.h"
#include "ui/widgets/buttons/SceneButton.h"
#include "utils/Maths.h"

#include <fmt/core.h>

namespace wickerlore {
namespace {

constexpr double battleListHeight = 100;
constexpr double gapUnderLastRow = 12;
constexpr double shadeAboveRow = 16;
constexpr std::array<engine::Rgb, 12> battleTints{0xFFCCCC, 0xFFE5CC, 0xFFFFCC, 0xE5FFCC, 0xCCFFCC, 0xCCFFE5,
                                                  0xCCFFFF, 0xCCE5FF, 0xCCCCFF, 0xE5CCFF, 0xE5CCFF, 0xFFCCE5};

/// The glow and the sparkles of a purchase stand still, so they go whenever their row does.
void RemovePurchaseEffects() {
    Particles::RemoveAllParticles(ParticleType::ChoiceButton);
    Effects::RemoveAllEffects(EffectType::ChoiceButton);
}

Scene CurrentScene(const Game& game) {
    return game.Vars().currentScene.value_or(Scene::TapUpgrades);
}

} // namespace

Scenes::Scenes(Game& game) : _game(game) {}

engine::DisplayObject& Scenes::CurrentSceneButton() const {
    return *_currentSceneButton;
}

// The buttons come first because closing the list also updates the button and the shade. The list
// starts closed, and SwitchScene then fills it for the current scene.
void Scenes::Rebuild() {
    AddButtons();
    _game.Choices().RemoveChoiceListChoices();
    _game.Choices().ResetFactoryID();
    ShowChoiceList(false);
    SwitchScene();
}

void Scenes::AddButtons() {
    DisposeChildren();
    const ScreenMetrics& metrics = App::Metrics();
    _currentSceneButton = Add<MediumToggleButton>(
        MediumToggleButton::Settings{.ID = "Current Scene",
                                     .icon = "icons/small/open",
                                     .text = "Open",
                                     .onClickFunction = Guard([this] { ToggleShowChoiceList(); }),
                                     .buttonWidth = Maths::Round(metrics.layoutsWidth / 2) - 50});
    _currentSceneButton->SetX((metrics.maxWidth - _currentSceneButton->Width()) / 2);
    const double height = _currentSceneButton->Height();
    // The row is placed before the shade is made, as the shade's height is worked out from Y().
    SetY(_game.Height() - height - Main::marginTopBottom);
    AddShade();

    // Centres the row's layout on wide screens: a width of 800 with a layout of 600 leaves 100 on
    // each side of the arrows.
    const double margin = (metrics.maxWidth - metrics.layoutsWidth) / 2;
    const auto left = Add<SceneButton>(SceneButton::Direction::Left, Guard([this] { NavigateToScene(-1); }));
    left->SetPosition(margin, (height - left->Height()) / 2);
    _sceneRightButton =
        Add<SceneButton>(SceneButton::Direction::Right, Guard([this] { NavigateToScene(1); }));
    _sceneRightButton->SetPosition(metrics.maxWidth - margin - _sceneRightButton->Width(), left->Y());
}

void Scenes::AddShade() {
    _shade = Assets::CreateImage("backgrounds/shade");
    _shade->SetY(-shadeAboveRow);
    _shade->SetWidth(App::Metrics().maxWidth);
    // Reaches from 16 above the row to the bottom of the screen: with a game height of 600 and the
    // row at 540, the shade is 76 high.
    _shade->SetHeight(_game.Height() - Y() + shadeAboveRow);
    _shade->SetColor(App::CurrentTheme().darkestColor);
    _shade->SetTouchable(false);
    AddChildAt(_shade, 0);
}

void Scenes::UpdateShade() {
    const ChoiceList& list = _game.Choices();
    // The padding is above zero only when RepositionChoiceList found rows reaching the bottom row,
    // so a short list gets no shade.
    _shade->SetVisible(list.ShowChoiceList() && list.Layout().paddingBottom > 0);
}

void Scenes::NavigateToScene(int step) {
    constexpr int count = AllOf<Scene>().size();
    // Adding the count keeps the sum from going negative, as the remainder of a negative number is
    // negative in C++. With 4 scenes, a step left from 0 gives 3, and a step right from 3 gives 8,
    // which wraps to 0. This relies on scene values that run from 0 without gaps.
    _game.Vars().currentScene =
        static_cast<Scene>((static_cast<int>(CurrentScene(_game)) + step + count) % count);
    SwitchScene();
    Sounds::PlaySound("left-right-arrow");
}

void Scenes::SwitchScene() {
    RemovePurchaseEffects();
    _game.GetCenterTexts().RemoveSplashTextFieldEffect();
    UpdateSceneImage();
    _game.Choices().ScrollTo(0);
    UpdateChoiceList();
    // Kept in the save record as the fallback for a character restored without a current scene.
    _game.Vars().previousScene = _game.Vars().currentScene;
    // Put up last, since the splash text was removed at the start of the switch.
    if (_game.Vars().currentAction) {
        _game.GetCenterTexts().AddSplashTextFieldEffect("Tap To Attack");
    }
}

void Scenes::UpdateSceneImage() {
    ViewPort& view = _game.SceneView();
    if (_game.Vars().currentAction) {
        view.SceneImage().SetColor(Maths::RandomElement(App::Random(), battleTints));
        view.SetSceneImage(BattleArt::battleScene);
    } else {
        // The colour stays on the image when its picture changes, so the battle tint has to be
        // reset here.
        view.SceneImage().SetColor(engine::white);
        // Scene values start at 0 and picture numbers at 1, so scene 0 shows picture 1.
        view.SetSceneImage(
            fmt::format("scenes/{}/{}", _game.CharacterID(), static_cast<int>(CurrentScene(_game)) + 1));
    }
}

void Scenes::UpdateChoiceList() {
    ChoiceList& list = _game.Choices();
    // Emptied even when another screen shows, so no outdated rows are left behind.
    list.RemoveChoiceListChoices();
    // A row reads its level from the screen that shows. Coming back to this one fills the list again.
    if (!_game.IsCurrent()) {
        return;
    }
    list.AddListChoices(_game.Vars().currentAction ? _game.GetBattle().CreateListRows()
                                                   : _game.GetUpgrades().GetChoices(CurrentScene(_game)));
    // Placed after the rows are added, because their height decides the padding.
    RepositionChoiceList();
}

void Scenes::RepositionChoiceList() {
    ChoiceList& list = _game.Choices();
    const bool isBattle = _game.Vars().currentAction.has_value();
    // In battle the list is a strip of fixed height at the bottom. Otherwise it hangs directly
    // below the HUD and may reach down to the bottom of the screen.
    list.SetY(isBattle ? _game.Height() - battleListHeight - Main::marginTopBottom
                       : _game.GetHud().Block().Bounds().Bottom());
    list.SetMaxHeight(_game.Height() - list.Y());

    // A list that reaches the bottom row can be scrolled clear of it.
    const double rowsHeight = list.Height() + list.MaxScrollPosition() - list.Layout().paddingBottom;
    // The rows' height is what shows plus what can be scrolled, less the padding of the last call.
    // Without that subtraction, old padding would count as rows and could keep itself in place.
    const double bottomRowHeight = _currentSceneButton->Height();
    // On a screen 600 high with a bottom row of 60, the limit is 540. A list at 100 with rows of
    // 480 ends at 580 and gets a padding of 72, while rows of 400 end at 500 and get none.
    const bool reachesBottomRow = !isBattle && list.Y() + rowsHeight > _game.Height() - bottomRowHeight;
    list.EditLayout().paddingBottom = reachesBottomRow ? bottomRowHeight + gapUnderLastRow : 0;
    UpdateShade();
}

void Scenes::ToggleShowChoiceList() {
    const bool show = !_game.Choices().ShowChoiceList();
    RemovePurchaseEffects();
    ShowChoiceList(show);
    Sounds::PlaySound(show ? "upgrades-menu-open" : "upgrades-menu-close");
    // An open list clears the splash text, and closing it does not bring the text back.
    if (show) {
        _game.GetCenterTexts().RemoveSplashTextFieldEffect();
    }
}

void Scenes::CloseChoiceList() {
    // An already closed list is left alone, since a toggle would open it. Going through the toggle
    // gives the same sound and clean-up as a tap on the button.
    if (_game.Choices().ShowChoiceList()) {
        ToggleShowChoiceList();
    }
}

// Sets the list, button and shade together and without sound, so Rebuild can use it too. The shade
// comes last because it reads the list's new state.
void Scenes::ShowChoiceList(bool show) {
    _game.Choices().SetShowChoiceList(show);
    _currentSceneButton->SetText(show ? "Close" : "Open");
    _currentSceneButton->SetIcon(show ? "icons/small/close" : "icons/small/open");
    _currentSceneButton->SetSelected(show);
    UpdateShade();
}

} // namespace wickerlore
