/*
 * Builds the centred text fields for the titles and messages of pop-ups, taking a colour or width
 * that the style leaves open from the current theme and screen metrics.
 */
#include "ui/popups/PopUpContent.h"

#include "core/App.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "model/Themes.h"

#include <utility>

namespace wickerlore::PopUps {

std::shared_ptr<engine::TextField> CreateParagraph(std::string text, const ParagraphStyle& style) {
    // Theme and metrics are read anew in this call, so a text made after a theme change gets the
    // new colour.
    return Text::CreateTextField({.text = std::move(text),
                                  .width = style.width.value_or(App::Metrics().popUpWidth),
                                  .fontSizeMultiplier = style.fontSizeMultiplier,
                                  .color = style.color.value_or(App::CurrentTheme().lightestColor),
                                  .horizontalAlign = engine::HorizontalAlign::Center,
                                  .verticalAlign = engine::VerticalAlign::Top,
                                  .isHtmlText = style.isHtmlText});
}

} // namespace wickerlore::PopUps
