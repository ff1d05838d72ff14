#pragma once

#include "controls/Button.h"
#include "ui/widgets/ClickHandler.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class TextField;
}

namespace wickerlore {

/// A button with an icon and a caption, of which two fit side by side.
class MediumButton : public controls::Button {
public:
    static constexpr double buttonHeight = 42;
    static constexpr double padding = 10;
    static constexpr double captionSizeMultiplier = 1.6;
    [[nodiscard]] static double DefaultWidth();

    struct Settings {
        std::string icon;
        std::string text;
        ClickHandler<MediumButton> onClickFunction;
        std::optional<double> buttonWidth;
    };

    explicit MediumButton(Settings settings);

    void SetText(std::string text);

private:
    std::shared_ptr<engine::TextField> _caption;
};

} // namespace wickerlore
