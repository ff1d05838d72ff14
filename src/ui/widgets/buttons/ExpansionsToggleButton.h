#pragma once

#include "ui/widgets/buttons/TabButton.h"

#include <string>

namespace wickerlore {

/// The wide picture tab of a card expansion.
class ExpansionsToggleButton : public TabButton {
public:
    struct Settings {
        std::string ID;
        std::string icon;
        ClickHandler<TabButton> onClickFunction;
    };

    explicit ExpansionsToggleButton(Settings settings);
};

} // namespace wickerlore
