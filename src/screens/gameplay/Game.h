#pragma once

#include "model/save/CharacterVars.h"
#include "screens/MainInterface.h"

namespace wickerlore {

class AlienVisitor;
class Battle;
class CenterTexts;
class FlyingCurrency;
class Hud;
class Scenes;
class Upgrades;
struct CharacterGameSettings;

/// The gameplay screen. It holds the played character, counts the game second, and owns the parts that do the
/// rest. Those exist from its first showing on, and are disposed with it.
class Game final : public MainInterface, public GameplayScreen {
public:
    /// The clock function of the game second. The prison takes it over while it shows.
    static constexpr const char* gameSecondID = "Every1Second";

    /// Switches of the developer console.
    struct Cheats {
        bool disableXAirePopUps = false;
        bool purchasesAllFree = false;
    };

    using MainInterface::MainInterface;

    void Load(const std::optional<ScreenSettings>& settings) override;
    void Dispose() override;

    [[nodiscard]] CharacterVars* CurrentCharacterVars() override { return _characterVars.get(); }
    void SaveGame(bool forceUpload) override;
    [[nodiscard]] std::string MainCurrencyString(double value) const override;

    /// Takes up the character's saved state, or a new one, and rebuilds the screen around it.
    void SwitchCharacter(const std::string& characterID);

    void ThemeChanged();

    /// The played character's state, which is part of the save record. Valid from the first switch on.
    [[nodiscard]] CharacterVars& Vars() const { return *_characterVars; }
    [[nodiscard]] const std::string& CharacterID() const { return _characterVars->playerCharacter.ID; }
    [[nodiscard]] const CharacterGameSettings& GameSettings() const;
    [[nodiscard]] const std::string& MainCurrencyName() const;

    /// Whether this is the hosted screen that shows.
    [[nodiscard]] bool IsCurrent() const;

    [[nodiscard]] Hud& GetHud() const { return *_hud; }
    [[nodiscard]] CenterTexts& GetCenterTexts() const { return *_centerTexts; }
    [[nodiscard]] FlyingCurrency& GetFlyingCurrency() const { return *_flyingCurrency; }
    [[nodiscard]] Scenes& GetScenes() const { return *_scenes; }
    [[nodiscard]] Upgrades& GetUpgrades() const { return *_upgrades; }
    [[nodiscard]] Battle& GetBattle() const { return *_battle; }
    [[nodiscard]] AlienVisitor& GetAlienVisitor() const { return *_alienVisitor; }

    Cheats cheats;

private:
    void LoadFirstTime();
    void LoadAgain();
    void AddParts();
    void RestoreGameData(const std::string& characterID);
    [[nodiscard]] bool AdvanceTimeCheck() const;
    void Every1Second();

    std::shared_ptr<CharacterVars> _characterVars;
    std::shared_ptr<FlyingCurrency> _flyingCurrency;
    std::shared_ptr<Hud> _hud;
    std::shared_ptr<Scenes> _scenes;
    std::shared_ptr<Battle> _battle;
    std::shared_ptr<AlienVisitor> _alienVisitor;
    std::shared_ptr<CenterTexts> _centerTexts;
    std::shared_ptr<Upgrades> _upgrades;
};

} // namespace wickerlore
