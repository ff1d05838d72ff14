/*
 * Holds a text with its box and format, and derives from them a layout and then a mesh, each built
 * on demand and kept until a setting makes it stale. Setters take one of two paths: `ChangeLook`
 * drops the mesh and requests a redraw, while `ChangeLayout` drops the layout as well and may emit
 * `resized`. A setting that `ParseText` or `Box` reads must take the second path, or the field
 * would go on measuring and drawing the old layout.
 */
#include "engine/text/TextField.h"

#include "engine/text/fonts/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// A text is drawn from a picture when it has at least this many glyphs for each square of this many screen
/// pixels a side that its largest letter takes up: ten letters of twelve pixels, or forty of twenty-four.
constexpr double composedGlyphs = 10;
constexpr double composedEmPixels = 12;

} // namespace

TextField::TextField(Size box, std::string text, TextFormat format)
    : _box(box), _text(std::move(text)), _format(std::move(format)) {}

template <typename T>
void TextField::ChangeLook(T& setting, T value) {
    // Setting an equal value keeps the mesh and requests no redraw.
    if (setting != value) {
        setting = std::move(value);
        _mesh.reset();
        RequireRedraw();
    }
}

template <typename T>
void TextField::ChangeLayout(T& setting, T value) {
    if (setting == value) {
        return;
    }
    // `setting` may be a part of `_box` or `_autoSize` itself, so both are noted before
    // `ChangeLook` overwrites them.
    const Size oldBox = _box;
    const bool wasFixed = _autoSize == AutoSize::None;
    _layout.reset();
    ChangeLook(setting, std::move(value));
    // Sizes are not measured here: the signal goes out whenever a side followed the text before or
    // does now, even if the result is as large as before. With a fixed box, a new text is silent
    // and a new width is not. It comes last, so that listeners who measure the field get the new
    // layout.
    if (!wasFixed || _autoSize != AutoSize::None || _box != oldBox) {
        resized.Emit();
    }
}

void TextField::SetText(std::string text) {
    ChangeLayout(_text, std::move(text));
}

std::string TextField::PlainText() const {
    return ToPlainText(ParseText());
}

void TextField::SetFormat(TextFormat format) {
    // A format that differs only in colour also discards the layout; `SetTextColor` keeps it.
    ChangeLayout(_format, std::move(format));
}

void TextField::SetTextColor(Rgb color) {
    ChangeLook(_format.color, color);
}

void TextField::SetFontSize(double size) {
    // The parser needs the size too, since a relative size in a font tag builds on it.
    ChangeLayout(_format.size, size);
}

void TextField::SetHorizontalAlign(HorizontalAlign align) {
    ChangeLayout(_format.horizontalAlign, align);
}

void TextField::SetWidth(double width) {
    // While the width follows the text, the value is still stored, and it takes effect once
    // `SetAutoSize` fixes that side.
    ChangeLayout(_box.width, width);
}

void TextField::SetHeight(double height) {
    ChangeLayout(_box.height, height);
}

void TextField::SetAutoSize(AutoSize autoSize) {
    ChangeLayout(_autoSize, autoSize);
}

void TextField::SetWordWrap(bool wordWrap) {
    ChangeLayout(_wordWrap, wordWrap);
}

void TextField::SetAutoScale(bool autoScale) {
    ChangeLayout(_autoScale, autoScale);
}

void TextField::SetHtmlText(bool isHtmlText) {
    ChangeLayout(_isHtmlText, isHtmlText);
}

void TextField::SetPixelSnapping(bool pixelSnapping) {
    ChangeLook(_pixelSnapping, pixelSnapping);
}

void TextField::SetComposing(bool composing) {
    ChangeLook(_composing, composing);
}

void TextField::SetBorder(bool border) {
    ChangeLook(_border, border);
}

void TextField::SetOutline(std::optional<TextOutline> outline) {
    // The layout knows nothing of the decoration, so neither outline nor shadow enlarges the
    // bounds.
    ChangeLook(_decoration.outline, outline);
}

void TextField::SetShadow(std::optional<TextShadow> shadow) {
    ChangeLook(_decoration.shadow, shadow);
}

Rect TextField::LocalBounds() const {
    if (_autoSize == AutoSize::None) {
        return {0, 0, _box.width, _box.height};
    }
    // `LayOutText` passes a fixed side through unchanged, so this also holds when only one side
    // follows the text.
    return {0, 0, Layout().width, Layout().height};
}

Rect TextField::TextBounds() const {
    return Layout().Bounds();
}

const TextLayout& TextField::Layout() const {
    if (!_layout) {
        const TextBox box = Box();
        // Without a font there is still one empty line, because the bounds and caret methods of
        // `TextLayout` need at least one.
        _layout = _format.font ? LayOutText(ParseText(), *_format.font, _format.size, box)
                               : TextLayout{.lines = {TextLine{}},
                                            .width = box.width.value_or(0),
                                            .height = box.height.value_or(0)};
    }
    return *_layout;
}

void TextField::Draw(Painter& painter) {
    if (_border) {
        DrawBorder(painter);
    }
    if (!_format.font) {
        return;
    }
    // Glyphs made for another size of the screen would show scaled.
    if (_mesh && _meshDensity != _format.font->PixelsPerUnit()) {
        // Only the mesh depends on the density. The layout is in the field's units and stays.
        _mesh.reset();
    }
    if (!_mesh) {
        _meshDensity = _format.font->PixelsPerUnit();
        _mesh.emplace(Layout(), *_format.font, _format.color, _decoration,
                      _pixelSnapping ? GlyphPlacement::WholePixels : GlyphPlacement::Exact);
    }
    _mesh->Draw(painter);
}

bool TextField::IsComposedOnce(double pixelScale) const {
    // A picture lies on whole pixels, which would move a text placed between them.
    if (!_composing || !_format.font || !_pixelSnapping) {
        return false;
    }
    double glyphs = 0;
    double largest = 0;
    // The layout's sizes already include any shrinking, so only the scale to the screen is applied
    // here.
    for (const PlacedCharacter& placed : Layout().characters) {
        largest = std::max(largest, placed.character.size * pixelScale);
        glyphs += placed.character.code > U' ' ? 1 : 0;
    }
    // The threshold grows with the area of the largest letter: at 36 pixels it is 10 * 9 = 90
    // glyphs. Below 12 pixels it stays at 10.
    return glyphs >= composedGlyphs * std::max(1.0, std::pow(largest / composedEmPixels, 2));
}

StyledText TextField::ParseText() const {
    return _isHtmlText ? ParseMarkup(_text, _format.size) : ParsePlainText(_text, _format.size);
}

TextBox TextField::Box() const {
    // An open side is passed as none. Without a width `LayOutText` does not wrap, whatever
    // `_wordWrap` says, and shrinking heeds only the sides that are kept.
    const bool keepsWidth = _autoSize == AutoSize::None || _autoSize == AutoSize::Vertical;
    const bool keepsHeight = _autoSize == AutoSize::None || _autoSize == AutoSize::Horizontal;
    return {.width = keepsWidth ? std::optional(_box.width) : std::nullopt,
            .height = keepsHeight ? std::optional(_box.height) : std::nullopt,
            .horizontalAlign = _format.horizontalAlign,
            .verticalAlign = _format.verticalAlign,
            .wordWrap = _wordWrap,
            .shrinkToFit = _autoScale,
            .leading = _format.leading,
            .letterSpacing = _format.letterSpacing};
}

void TextField::DrawBorder(Painter& painter) const {
    const Rect box = LocalBounds();
    constexpr double thickness = 0.5;
    // The strips lie inside the box, so the frame stays within `LocalBounds`.
    for (const Rect& side :
         {Rect{0, 0, box.width, thickness}, Rect{0, box.height - thickness, box.width, thickness},
          Rect{0, 0, thickness, box.height}, Rect{box.width - thickness, 0, thickness, box.height}}) {
        painter.FillRect(side, Rgba::From(_format.color));
    }
}

} // namespace engine
