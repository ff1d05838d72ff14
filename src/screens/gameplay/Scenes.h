#pragma once

#include "engine/display/Sprite.h"

namespace wickerlore {

class Game;
class MediumToggleButton;

/// The scene that shows, with its picture and its choice list, and the bottom row that leafs through the
/// scenes and opens the list. A battle has a picture and a list of its own.
class Scenes final : public engine::Sprite {
public:
    explicit Scenes(Game& game);

    /// Shows the played character's scene in the current theme, with the list closed.
    void Rebuild();

    /// Shows the picture of the current scene or battle, and its list from the top.
    void SwitchScene();

    /// Fills the list again and leaves it scrolled as it is.
    void UpdateChoiceList();

    void ToggleShowChoiceList();

    /// Does nothing when the list is closed already.
    void CloseChoiceList();

    /// What the tutorial points at.
    [[nodiscard]] engine::DisplayObject& CurrentSceneButton() const;
    [[nodiscard]] engine::DisplayObject& SceneRightButton() const { return *_sceneRightButton; }

private:
    void AddButtons();

    /// The shade sets the bottom row off from a list that runs on beneath it.
    void AddShade();
    void UpdateShade();

    void NavigateToScene(int step);
    void UpdateSceneImage();
    void RepositionChoiceList();
    void ShowChoiceList(bool show);

    Game& _game;
    std::shared_ptr<MediumToggleButton> _currentSceneButton;
    engine::DisplayObjectPtr _sceneRightButton;
    engine::DisplayObjectPtr _shade;
};

} // namespace wickerlore
