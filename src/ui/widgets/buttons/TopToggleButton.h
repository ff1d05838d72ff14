#pragma once

#include "controls/ToggleButton.h"
#include "ui/widgets/ClickHandler.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Image;
}

namespace wickerlore {

/// A square icon button of the top bar or the character selection. One among its siblings is selected.
class TopToggleButton : public controls::ToggleButton {
public:
    static constexpr double buttonSize = 47;

    struct Settings {
        /// For the owner to tell its buttons apart.
        std::string ID;
        std::string icon;
        ClickHandler<TopToggleButton> onClickFunction;
        /// Runs instead while the button is disabled.
        ClickHandler<TopToggleButton> lockedOnClickFunction;
        bool canBeActivatedWhenButtonDisabled = false;
        bool canBeActivatedWhenButtonSelected = false;
        /// What the narrator says when the selected button is tapped again.
        std::string alreadySelectedMessage;
    };

    explicit TopToggleButton(Settings settings);

    [[nodiscard]] const std::string& ID() const { return _settings.ID; }
    [[nodiscard]] engine::Image& IconImage() const { return *_iconImage; }
    void SetIcon(std::string_view icon);

    /// Does what a tap does.
    void SelectThis();

private:
    void DeselectSiblings();

    Settings _settings;
    std::shared_ptr<engine::Image> _iconImage;
};

} // namespace wickerlore
