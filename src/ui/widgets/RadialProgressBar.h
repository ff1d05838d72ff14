#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Canvas;
class TextField;
} // namespace engine

namespace wickerlore {

/// A round picture revealed clockwise from 12 o'clock, with an icon or a short caption in its middle.
class RadialProgressBar : public engine::Sprite {
public:
    /// Texture names. The background and the icon may be left empty; an icon takes the caption's place.
    struct Textures {
        std::string progress;
        std::string background;
        std::string icon;
    };

    explicit RadialProgressBar(const Textures& textures);

    /// The fraction that shows.
    [[nodiscard]] double Value() const { return _value; }
    void SetValue(double value);
    /// Shows `amount` out of `total`, with `textFormat` as the caption and `amount` for its "[value]".
    void UpdateValue(double amount, double total, std::string_view textFormat = "Risk: [value]%");
    void SetTextFieldValue(const std::string& text);
    /// Only for a bar that was made with an icon.
    void SetIcon(std::string_view textureName);

    /// For tinting; null when the bar has no background.
    [[nodiscard]] engine::Image* Background() const { return _background.get(); }

private:
    void DrawPie();

    std::shared_ptr<engine::Image> _background;
    std::shared_ptr<engine::Image> _progress;
    std::shared_ptr<engine::Canvas> _pie;
    std::shared_ptr<engine::Image> _icon;
    std::shared_ptr<engine::TextField> _caption;
    double _value = 0;
};

} // namespace wickerlore
