#pragma once

#include "controls/Control.h"

#include <optional>

namespace controls {

/// One picture, stretched over the button and tinted by its state.
struct ButtonSkin {
    engine::DisplayObjectPtr picture;
    engine::Rgb up = engine::white;
    engine::Rgb down = engine::white;
    engine::Rgb disabled = engine::white;
    /// A selected toggle button has this tint, whatever else its state.
    std::optional<engine::Rgb> selected;
};

/// Its children lie over the skin and never take touches. A side that was never set is the skin's.
class Button : public Control {
public:
    Button();

    /// A press ended on the enabled button, and no list around it began to scroll meanwhile.
    engine::Signal<> triggered;

    void SetSkin(ButtonSkin skin);
    [[nodiscard]] const ButtonSkin& Skin() const { return _skin; }
    [[nodiscard]] bool IsDown() const { return _down; }
    /// For a control that follows the finger itself, such as a slider for its thumb.
    void SetDown(bool down);

protected:
    engine::Size LayOut() override;
    [[nodiscard]] engine::DisplayObject* HitTestContent(engine::Point local) override;
    void OnEnabledChanged() override;
    void OnRemovedFromStage() override;
    [[nodiscard]] virtual engine::Rgb Tint() const;
    void ShowState();

private:
    void OnTouch(const engine::Touch& touch);
    void EndPress();

    ButtonSkin _skin;
    engine::Size _skinSize;
    std::optional<int> _touchID;
    bool _down = false;
};

} // namespace controls
