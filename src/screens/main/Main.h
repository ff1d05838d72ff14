#pragma once

#include "core/navigation/LoadableScreen.h"
#include "core/navigation/Screens.h"

namespace wickerlore {

class CharacterSelection;
class Game;
class Header;
class TopButtons;
class TopRightOffers;
class Tutorials;

/// The screen under which the whole game is played. It hosts one screen at a time beneath its header and top
/// buttons. Its collaborators exist from `Load` on, and are disposed with it.
class Main final : public LoadableScreen, public MainScreen {
public:
    /// Above the header, and under the last row of a hosted screen's list.
    static constexpr double marginTopBottom = 10;

    Main();

    void Load(const std::optional<ScreenSettings>& settings) override;
    void Dispose() override;

    [[nodiscard]] engine::Sprite& Container() override { return *this; }
    [[nodiscard]] Navigator& HostNavigator() override { return *_navigator; }
    [[nodiscard]] double NavigatorY() const override;
    [[nodiscard]] GameplayScreen* Gameplay() override;

    void ThemeChanged(const std::string& themeID) override;
    void GiveRewardVideoAd() override;
    void GiveAntiRewardVideoAd() override;

    /// The one gameplay screen, whether it shows or not.
    [[nodiscard]] Game& GetGame() const { return *_game; }
    [[nodiscard]] Header& GetHeader() const { return *_header; }
    [[nodiscard]] TopButtons& GetTopButtons() const { return *_topButtons; }
    [[nodiscard]] CharacterSelection& GetCharacterSelection() const { return *_characterSelection; }
    [[nodiscard]] Tutorials& GetTutorials() const { return *_tutorials; }

private:
    void NavigatorSetup();

    std::shared_ptr<Navigator> _navigator;
    std::shared_ptr<Game> _game;
    std::shared_ptr<Header> _header;
    std::shared_ptr<TopRightOffers> _topRightOffers;
    std::shared_ptr<TopButtons> _topButtons;
    std::shared_ptr<CharacterSelection> _characterSelection;
    std::shared_ptr<Tutorials> _tutorials;
};

} // namespace wickerlore
