#pragma once

#include "engine/Object.h"

#include <optional>
#include <string>

namespace engine {
class DisplayObject;
}

namespace wickerlore {

class Main;
struct PopOutProperties;
enum class PopOutPosition;

/// Explains each screen, and the first risk event, the first time that the player meets it.
class Tutorials final : public engine::Object {
public:
    static constexpr const char* riskEvent = "Risk Event";

    explicit Tutorials(Main& main) : _main(main) {}

    /// Starts the tutorial of a screen's name, or `riskEvent`, unless the player has finished it before.
    void PlayTutorial(std::string_view name);

    /// Forgets which tutorials are finished and starts the first again. Only the first character can.
    void ResetTutorials();

    /// Meanwhile the game second stands still and no character can be chosen.
    [[nodiscard]] bool IsRunning() const { return _current.has_value(); }

private:
    struct Tutorial {
        std::string name;
        /// The step that shows, from 1.
        std::size_t step = 0;
        std::shared_ptr<engine::DisplayObject> popOut;
        std::shared_ptr<engine::DisplayObject> gesture;
    };

    void ContinueTutorial();
    void Finish();
    void Narrate(std::string text);
    void ShowGameStep(std::string text);
    void ShowTapGesture(std::string text);
    void PointAt(engine::DisplayObject& target, PopOutPosition position, const PopOutProperties& bubble);

    Main& _main;
    std::optional<Tutorial> _current;
};

} // namespace wickerlore
