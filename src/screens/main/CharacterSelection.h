#pragma once

#include "engine/display/Sprite.h"

namespace wickerlore {

class Main;
class TopToggleButton;

/// Which character is played: the grid to choose from, and the switch from one to another.
class CharacterSelection final : public engine::Object {
public:
    /// Settles the current character: the save record's, or else the first.
    explicit CharacterSelection(Main& main);

    [[nodiscard]] static const std::string& CurrentCharacterID();
    [[nodiscard]] static std::string IconOf(std::string_view characterID);

    void ShowCharacterSelection();
    void HideCharacterSelection();

    /// Makes a character the played one and shows the gameplay screen. Without one, it only returns there.
    void SelectCharacter(std::optional<std::string> characterID = std::nullopt);

    /// Loads the current character's assets, unless it is the previous one, and shows the gameplay screen.
    /// Without a previous character, that is the screen's first showing.
    void LoadAndSwitchCharacters(const std::optional<std::string>& previousCharacterID = std::nullopt);

private:
    [[nodiscard]] std::shared_ptr<TopToggleButton> CreateCharacterButton(const std::string& characterID);
    [[nodiscard]] std::shared_ptr<TopToggleButton> CreateMysteryButton();

    /// Wraps a button's action so that it is ignored while a tutorial runs.
    [[nodiscard]] std::function<void()> OutsideTutorials(std::function<void()> action);

    void FinishSwitch(const std::optional<std::string>& previousCharacterID);
    void ShowGame(bool alreadyLoaded);

    Main& _main;
    /// The dimming with the grid on it, while they show.
    std::shared_ptr<engine::Sprite> _panel;
};

} // namespace wickerlore
