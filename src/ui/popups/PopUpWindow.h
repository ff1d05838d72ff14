#pragma once

#include "engine/display/Sprite.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace controls {
class LayoutGroup;
}

namespace wickerlore {

class ChoiceButtonRenderer;
class ChoiceList;
class ValidatingTextInput;
struct PopUpData;

/// Typed texts by the names of their inputs.
using InputTexts = std::map<std::string, std::string, std::less<>>;

/// The body of one pop-up: its frame, rows, info button and "next" icon. Its pivot is the frame's centre.
class PopUpWindow : public engine::Sprite {
public:
    explicit PopUpWindow(const PopUpData& data);

    /// Spares the display objects that the request brought, which stay their owner's.
    void Dispose() override;

    /// Disabled choices are faint and take no touches.
    void SetChoicesEnabled(bool enabled);

    [[nodiscard]] InputTexts TypedTexts() const;

    /// The row of the choice that is the pop-up's way out, or null when it has none or the row is not shown.
    [[nodiscard]] std::shared_ptr<ChoiceButtonRenderer> WayOut() const;

private:
    /// Gives how far the portrait stands above the title.
    double AddHeading(const PopUpData& data);
    void AddMessage(const PopUpData& data);
    void AddInputs(const PopUpData& data);
    void AddChoices(const PopUpData& data);
    void AddInfoButton(const PopUpData& data, const engine::Rect& frame);
    void AddNextIcon(const PopUpData& data, const engine::Rect& frame);
    void Borrow(engine::Sprite& parent, const engine::DisplayObjectPtr& object);

    double _contentWidth;
    std::shared_ptr<controls::LayoutGroup> _rows;
    std::shared_ptr<ChoiceList> _choices;
    std::vector<std::shared_ptr<ValidatingTextInput>> _inputs;
    std::vector<engine::DisplayObjectPtr> _borrowed;
};

} // namespace wickerlore
