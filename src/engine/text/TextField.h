#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextMesh.h"

#include <optional>
#include <string>

namespace engine {

/// Which sides of a field's box follow its text.
enum class AutoSize { None, Horizontal, Vertical, BothDirections };

/// A text in a box. It is laid out when first measured or drawn, and drawn as quads from the glyph atlas,
/// outline and shadow included, so that fields batch with each other and may change every frame.
class TextField : public DisplayObject {
public:
    TextField(Size box, std::string text, TextFormat format);

    /// The size of the box may have changed. A layout that holds the field listens to this.
    Signal<> resized;

    /// UTF-8, with its markup.
    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string text);
    /// What a reader sees: the text without its markup.
    [[nodiscard]] std::string PlainText() const;

    [[nodiscard]] const TextFormat& Format() const { return _format; }
    void SetFormat(TextFormat format);
    /// The colour of the letters. `SetColor` is the tint, which also dyes the outline and marked-up words.
    void SetTextColor(Rgb color);
    void SetFontSize(double size);
    void SetHorizontalAlign(HorizontalAlign align);

    /// These resize the box and leave the scale alone. A side that follows the text ignores them.
    void SetWidth(double width) override;
    void SetHeight(double height) override;

    [[nodiscard]] AutoSize GetAutoSize() const { return _autoSize; }
    void SetAutoSize(AutoSize autoSize);
    /// On at first.
    void SetWordWrap(bool wordWrap);
    /// Shrinks a text that would overflow the box. Off at first.
    void SetAutoScale(bool autoScale);
    /// Reads the text as `ParseMarkup` does. Off at first.
    void SetHtmlText(bool isHtmlText);
    /// Keeps unscaled glyphs on whole pixels, which makes them sharp. On at first.
    void SetPixelSnapping(bool pixelSnapping);
    /// On at first: a long text of small letters is drawn from a picture of itself, made again when the text
    /// or its look changes. Off suits a text that changes on most frames.
    void SetComposing(bool composing);
    /// A frame around the box, for debugging.
    void SetBorder(bool border);

    [[nodiscard]] const std::optional<TextOutline>& Outline() const { return _decoration.outline; }
    void SetOutline(std::optional<TextOutline> outline);
    void SetShadow(std::optional<TextShadow> shadow);

    /// The box.
    [[nodiscard]] Rect LocalBounds() const override;
    /// Around the lines of text, in the field's own coordinates.
    [[nodiscard]] Rect TextBounds() const;
    [[nodiscard]] const TextLayout& Layout() const;

protected:
    void Draw(Painter& painter) override;
    /// A long text shown at a few pixels a letter: there, each glyph costs far more as a quad of its own
    /// than its pixels do in a picture of the whole text.
    [[nodiscard]] bool IsComposedOnce(double pixelScale) const override;

private:
    template <typename T>
    void ChangeLayout(T& setting, T value);
    template <typename T>
    void ChangeLook(T& setting, T value);

    [[nodiscard]] StyledText ParseText() const;
    [[nodiscard]] TextBox Box() const;
    void DrawBorder(Painter& painter) const;

    Size _box;
    std::string _text;
    TextFormat _format;
    TextDecoration _decoration;
    AutoSize _autoSize = AutoSize::None;
    bool _wordWrap = true;
    bool _autoScale = false;
    bool _isHtmlText = false;
    bool _pixelSnapping = true;
    bool _border = false;
    bool _composing = true;
    mutable std::optional<TextLayout> _layout;
    std::optional<TextMesh> _mesh;
    /// The font's pixels to a unit that `_mesh` was made for.
    double _meshDensity = 0;
};

} // namespace engine
