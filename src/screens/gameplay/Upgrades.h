#pragma once

#include "engine/Object.h"
#include "model/tables/GameData.h"
#include "ui/choices/ChoiceButtonObject.h"

#include <map>

namespace wickerlore {

class Game;

/// The choices of the played character's scenes, and what pressing one does.
class Upgrades final : public engine::Object {
public:
    explicit Upgrades(Game& game) : _game(game) {}

    /// The rows of a scene. Each keeps its texts, price and lock until it is bought or dropped.
    [[nodiscard]] ChoiceItems GetChoices(Scene scene);

    /// Forgets every row, so that each is worked out anew when it is next asked for.
    void DropChoices() { _savedChoices.clear(); }

    /// The same, and refills the list.
    void RefreshAdvancedChoices();

private:
    /// What a press pays and gets, as its row shows it.
    struct Offer {
        Scene scene = Scene::TapUpgrades;
        std::size_t index = 0;
        ChoiceStructure structure;
        double levels = 0;
        double price = 0;
        double reward = 0;
        double maxLevel = 0;
    };

    [[nodiscard]] const ChoiceButtonObject& GetChoice(Scene scene, std::size_t index);
    [[nodiscard]] Offer MakeOffer(Scene scene, std::size_t index) const;
    [[nodiscard]] ChoiceButtonObject GenerateChoiceButtonObject(const Offer& offer);
    [[nodiscard]] std::string ChoiceIDOf(Scene scene, std::size_t index) const;

    void AdvancedChoiceSelected(ChoiceButtonRenderer& row, const Offer& offer);
    [[nodiscard]] bool PayFor(ChoiceButtonRenderer& row, double price);
    void GiveUpgrade(const Offer& offer);

    Game& _game;
    /// By choice id.
    std::map<std::string, ChoiceButtonObject> _savedChoices;
};

} // namespace wickerlore
