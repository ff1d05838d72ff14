/*
 * Builds a speech bubble from a themed back and a text field, with the back stretched to the text
 * plus a margin. The text is made and wrapped first, because its final size decides that of the
 * bubble. The offsets in the properties are not applied here but left to the code that places the
 * bubble.
 */
#include "ui/graphics/PopOut.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Scale.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"

namespace wickerlore {

namespace {

constexpr double backCenterFraction = 0.8;
/// The margin around the text is this share of the back's texture, and a unit more.
constexpr double marginShare = 1.0 / 8;

std::shared_ptr<engine::TextField> CreateText(const PopOutProperties& properties) {
    auto field = Text::CreateTextField({.text = properties.text,
                                        .fontSizeMultiplier = 1.6,
                                        .color = App::CurrentTheme().lightestColor,
                                        .isHtmlText = true});
    // The limit only narrows: a text that already fits keeps its natural width, so a short text
    // gets a small bubble.
    if (properties.maxWidth && field->Width() > *properties.maxWidth) {
        field->SetAutoSize(engine::AutoSize::Vertical);
        field->SetWidth(*properties.maxWidth);
    }
    return field;
}

std::shared_ptr<engine::Image> CreateBack(PopOutBack kind) {
    const ThemeRecord& theme = App::CurrentTheme();
    auto back =
        Assets::CreateImage("pop-outs/" + theme.imagePath + (kind == PopOutBack::Side ? "/side" : "/center"));
    back->SetColor(theme.darkColor);
    Scale::scale9Gridify(*back, backCenterFraction);
    return back;
}

} // namespace

PopOut::PopOut(const PopOutProperties& properties) {
    const auto back = CreateBack(properties.popOutBackImage);
    const auto text = CreateText(properties);
    // The margin is taken before the back is resized. A back of 80 by 40 gives margins of 11 and
    // 6, so a text of 200 by 30 makes a bubble of 222 by 42.
    const engine::Point margin{back->Width() * marginShare + 1, back->Height() * marginShare + 1};
    const engine::Size size{text->Width() + 2 * margin.x, text->Height() + 2 * margin.y};

    back->SetSize(size.width, size.height);
    back->SetScale(properties.flipX ? -1 : 1, properties.flipY ? -1 : 1);
    // A negative scale mirrors the back to the other side of its origin, so the text moves along
    // by the full size but is not mirrored itself. With the width of 222 and margin of 11 it
    // starts at -211 and ends at -11.
    text->SetPosition(margin.x - (properties.flipX ? size.width : 0),
                      margin.y - (properties.flipY ? size.height : 0));

    SetTouchGroup(true);
    AddChild(back);
    AddChild(text);
}

} // namespace wickerlore
