#pragma once

#include "ui/widgets/buttons/TabButton.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace wickerlore {

/// A tab with an icon and a caption, of which two fit side by side. The caption's colour follows the
/// selection.
class MediumToggleButton : public TabButton {
public:
    struct Settings {
        std::string ID;
        std::string icon;
        std::string text;
        ClickHandler<TabButton> onClickFunction;
        std::optional<double> buttonWidth;
    };

    explicit MediumToggleButton(Settings settings);

    void SetIcon(std::string_view icon);
    void SetText(std::string text);

protected:
    void OnSelectedChanged() override;

private:
    void UpdateTextColor();

    std::shared_ptr<engine::Image> _iconImage;
    std::shared_ptr<engine::TextField> _caption;
};

} // namespace wickerlore
