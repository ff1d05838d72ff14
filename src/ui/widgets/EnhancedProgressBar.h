#pragma once

#include "controls/ProgressBar.h"
#include "engine/display/Sprite.h"
#include "ui/theme/InterfaceTheme.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Image;
class TextField;
} // namespace engine

namespace wickerlore {

/// A themed straight bar with a caption over it, and perhaps an icon before the caption.
class EnhancedProgressBar : public engine::Sprite {
public:
    struct Properties {
        double width = 100;
        double height = 22;
        double minimum = 0;
        double maximum = 0;
        double value = 0;
        controls::BarDirection direction = controls::BarDirection::Horizontal;
        ProgressBarStyle style = ProgressBarStyle::Standard;
        /// By default the theme's darkest colour.
        std::optional<engine::Rgb> textColor;
        std::string topText;
        /// A texture name; empty for no icon.
        std::string icon;
        double iconGap = 6;
        double fontSizeMultiplier = 1;
    };

    explicit EnhancedProgressBar(const Properties& properties);

    /// The value and the ends of the range are kept as whole numbers.
    [[nodiscard]] double Value() const { return _value; }
    [[nodiscard]] double Minimum() const { return _bar->Minimum(); }
    [[nodiscard]] double Maximum() const { return _bar->Maximum(); }
    void SetValue(double value);
    void SetMinimum(double minimum);
    void SetMaximum(double maximum);

    [[nodiscard]] const std::string& TopText() const;
    void SetTopText(std::string text);
    void SetTextColor(engine::Rgb color);
    void SetStyle(ProgressBarStyle style);
    /// Only for a bar that was made with an icon.
    void SetIcon(std::string_view textureName);

private:
    void AddIcon(const Properties& properties);
    void PlaceIcon();

    std::shared_ptr<controls::ProgressBar> _bar;
    std::shared_ptr<engine::TextField> _caption;
    std::shared_ptr<engine::Image> _icon;
    ProgressBarStyle _style;
    double _value = 0;
};

} // namespace wickerlore
