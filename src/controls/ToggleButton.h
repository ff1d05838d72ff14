#pragma once

#include "controls/Button.h"

namespace controls {

/// A button that can be selected. A tap does not select it: its owner decides, as for a row of tabs.
class ToggleButton : public Button {
public:
    [[nodiscard]] bool IsSelected() const { return _selected; }
    void SetSelected(bool selected);

protected:
    [[nodiscard]] engine::Rgb Tint() const override;
    virtual void OnSelectedChanged() {}

private:
    bool _selected = false;
};

} // namespace controls
