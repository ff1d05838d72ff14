#pragma once

#include "controls/ToggleButton.h"
#include "ui/widgets/ClickHandler.h"

#include <string>
#include <vector>

namespace wickerlore {

/// One of a row of tabs, which are the buttons of one class in one parent. A lone tab toggles.
class TabButton : public controls::ToggleButton {
public:
    /// For the owner to tell its buttons apart.
    [[nodiscard]] const std::string& ID() const { return _id; }

    /// Does what a tap does. The click function runs even if this tab was already the selected one.
    void SelectThis(bool triggerOnClickFunction = true);

protected:
    TabButton(std::string id, engine::Size size, ClickHandler<TabButton> onClickFunction);

private:
    [[nodiscard]] std::vector<TabButton*> OtherTabs() const;

    std::string _id;
    ClickHandler<TabButton> _onClickFunction;
};

} // namespace wickerlore
