#pragma once

#include "engine/display/Sprite.h"

#include <vector>

namespace controls {
class LayoutGroup;
}

namespace wickerlore {

class Main;
class TopToggleButton;
enum class ScreenName;

/// The row of six buttons that lead to the hosted screens, and the badge on the character's.
class TopButtons final : public engine::Sprite {
public:
    explicit TopButtons(Main& main);

    /// The y of the row's lower edge.
    [[nodiscard]] static double Bottom();

    /// Builds the buttons in the current theme, in place of any earlier ones.
    void AddTopButtons();

    void EnableTopButtons() { SetButtonsEnabled(true); }
    void DisableTopButtons() { SetButtonsEnabled(false); }

    [[nodiscard]] TopToggleButton& CharacterButton() const { return *_buttons.front(); }
    void ShowCurrentCharacter();

    /// The badge that says that the character button now opens the character selection.
    void AddSwitchCharacterIcon();
    void RemoveSwitchCharacterIcon();

private:
    void SetButtonsEnabled(bool enabled);
    void OnCharacterButton();
    void OpenSideScreen(ScreenName screen);

    Main& _main;
    std::shared_ptr<controls::LayoutGroup> _row;
    std::vector<std::shared_ptr<TopToggleButton>> _buttons;
    engine::DisplayObjectPtr _switchCharacterIcon;
};

} // namespace wickerlore
