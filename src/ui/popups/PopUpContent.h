#pragma once

#include "engine/Color.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class TextField;
}

namespace wickerlore::PopUps {

struct ParagraphStyle {
    double fontSizeMultiplier = 1.2;
    /// The theme's lightest colour by default.
    std::optional<engine::Rgb> color;
    /// A pop-up's standard width by default.
    std::optional<double> width;
    bool isHtmlText = false;
};

/// A centred text for a pop-up, as high as its lines need.
[[nodiscard]] std::shared_ptr<engine::TextField> CreateParagraph(std::string text,
                                                                 const ParagraphStyle& style = {});

} // namespace wickerlore::PopUps
