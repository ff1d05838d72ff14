#pragma once

#include "controls/Control.h"
#include "controls/input/TextEditor.h"
#include "engine/input/KeyboardListener.h"
#include "engine/text/TextFormat.h"

namespace engine {
class Quad;
class TextField;
} // namespace engine

namespace controls {

struct TextInputSkin {
    /// Stretched over the input.
    engine::DisplayObjectPtr background;
    /// Several lines wrap, start at the top and take Enter as a line break.
    bool multiline = false;
    double topInset = 0;
};

/// A box to type in. A tap gives it the focus and a touch elsewhere takes it away. Tab moves on to the next
/// input on the stage, and so does Enter in a single line.
class TextInput : public Control, public engine::KeyboardListener {
public:
    TextInput();

    engine::Signal<> focusIn;
    engine::Signal<> focusOut;
    /// The player changed the text.
    engine::Signal<> changed;

    void SetSkin(TextInputSkin skin);
    [[nodiscard]] const engine::TextFormat& Format() const;
    void SetFormat(engine::TextFormat format);
    void SetTextColor(engine::Rgb color);

    /// UTF-8.
    [[nodiscard]] std::string Text() const { return _editor.Text(); }
    /// Puts the caret at the end. The text may be longer than `SetMaxChars` lets the player type.
    void SetText(std::string_view text);
    /// Counts characters, not bytes; 0 for no limit.
    void SetMaxChars(int count) { _editor.SetMaxLength(count); }
    void SetDisplayAsPassword(bool masked);

    [[nodiscard]] bool HasFocus() const;
    /// Does nothing off the stage.
    void TakeFocus();
    void ClearFocus();

    void OnKey(platform::Key key) override;
    void OnText(std::string_view text) override;
    void OnFocusGained() override;
    void OnFocusLost() override;

protected:
    engine::Size LayOut() override;
    [[nodiscard]] engine::DisplayObject* HitTestContent(engine::Point local) override;

private:
    enum class Step { Back = -1, Forward = 1 };

    void OnTouch(const engine::Touch& touch);
    void OnStageTouch(const engine::Touch& touch);
    void MoveFocus(Step step);
    void MoveCaretTo(std::size_t index);
    void MoveCaretByLine(Step step);
    void AfterEdit(bool textChanged);
    void ShowText();
    void ScrollToCaret(const engine::Rect& area, const engine::Rect& caret);
    void Blink(double seconds);

    TextEditor _editor;
    TextInputSkin _skin;
    /// Clips the text and the caret.
    std::shared_ptr<engine::Sprite> _window;
    std::shared_ptr<engine::TextField> _field;
    std::shared_ptr<engine::Quad> _caret;
    engine::Point _scroll;
    bool _masked = false;
    double _blinkTime = 0;
    engine::ScopedConnection _frameConnection;
    engine::ScopedConnection _stageTouchConnection;
};

} // namespace controls
