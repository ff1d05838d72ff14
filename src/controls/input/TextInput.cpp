/*
 * Edits text in `_editor` and mirrors it in `_field`, which sits with the caret in a clipped
 * window. Keys, pasted text and typed text change the editor; `ShowText` then copies the result to
 * the field and ends in `MoveCaretTo`, which invalidates the layout. `LayOut` does the visible
 * work afterwards: it sizes the field, asks it where the caret is, and scrolls field and caret
 * together. The stage holds the focus, and the frame and stage touch connections last just as long
 * as this input has it.
 */
#include "controls/input/TextInput.h"

#include "engine/display/Quad.h"
#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "engine/text/Utf8.h"
#include "platform/System.h"

#include <algorithm>
#include <cmath>

namespace controls {

using engine::Rect;
using engine::Touch;
using platform::Key;

namespace {

constexpr double sideInset = 4;
constexpr double caretWidth = 1;
constexpr double blinkSeconds = 1;
constexpr char32_t maskCharacter = U'\u2022';

/// The inputs that a player can reach inside `parent`, in drawing order.
void CollectInputs(const engine::Sprite& parent, std::vector<TextInput*>& inputs) {
    // A hidden or untouchable container is skipped with everything inside it. An input that
    // qualifies is added and not searched any further.
    for (const auto& child : parent.Children()) {
        if (!child->IsVisible() || !child->IsTouchable()) {
            continue;
        }
        if (auto* const input = dynamic_cast<TextInput*>(child.get()); input && input->IsEnabled()) {
            inputs.push_back(input);
        } else if (const auto* const container = dynamic_cast<const engine::Sprite*>(child.get())) {
            CollectInputs(*container, inputs);
        }
    }
}

struct Span {
    double start;
    double end;
};

/// The least change to `scroll` that brings `caret` into a view `length` long, and that shows no more empty
/// room beside `content` than there is when it fits.
double Reveal(double scroll, double length, Span content, Span caret) {
    // The order decides who wins: first no empty room after the content, then none before it, and
    // last the caret, which may overrule both. With a view of 100, content from 0 to 120 and a
    // scroll of 50, the first line gives 20. A caret from 120 to 121, just past the text, then
    // raises that to 21. If the caret is longer than the view, its start is what shows.
    scroll = std::min(scroll, std::max(content.end - length, 0.0));
    scroll = std::max(scroll, std::min(content.start, 0.0));
    return std::min(std::max(scroll, caret.end - length), caret.start);
}

} // namespace

// The field is added before the caret, so the caret is drawn over the text. Both start without a
// useful size and get one in `LayOut`.
TextInput::TextInput()
    : _window(Add<Sprite>()),
      _field(_window->Add<engine::TextField>(engine::Size{}, "", engine::TextFormat{})),
      _caret(_window->Add<engine::Quad>(caretWidth, 1)) {
    _field->SetWordWrap(false);
    _caret->SetVisible(false);
    touched.Connect(this, [this](const Touch& touch) { OnTouch(touch); });
}

// The old background is disposed unless the new skin uses the same object. The new one goes in at
// index 0, behind the window. Setting the current format again applies the top alignment that
// several lines need.
void TextInput::SetSkin(TextInputSkin skin) {
    if (_skin.background && _skin.background != skin.background) {
        _skin.background->Dispose();
    }
    _skin = std::move(skin);
    AddChildAt(_skin.background, 0);
    _editor.SetMultiline(_skin.multiline);
    _field->SetWordWrap(_skin.multiline);
    SetFormat(Format());
}

const engine::TextFormat& TextInput::Format() const {
    return _field->Format();
}

// Takes its own copy, since `SetSkin` passes in the field's own format. The caret's colour has to
// be read before the format is moved away.
void TextInput::SetFormat(engine::TextFormat format) {
    if (_skin.multiline) {
        format.verticalAlign = engine::VerticalAlign::Top;
    }
    _caret->SetColor(format.color);
    _field->SetFormat(std::move(format));
    InvalidateLayout();
}

void TextInput::SetTextColor(engine::Rgb color) {
    _caret->SetColor(color);
    _field->SetTextColor(color);
}

// Does not emit `changed`, which is kept for edits that pass through `AfterEdit`.
void TextInput::SetText(std::string_view text) {
    _editor.SetText(text);
    ShowText();
}

void TextInput::SetDisplayAsPassword(bool masked) {
    _masked = masked;
    ShowText();
}

bool TextInput::HasFocus() const {
    return GetStage() && GetStage()->Focus() == this;
}

void TextInput::TakeFocus() {
    if (GetStage() && IsEnabled()) {
        GetStage()->SetFocus(this);
    }
}

// The check keeps this from taking the focus away from some other object.
void TextInput::ClearFocus() {
    if (HasFocus()) {
        GetStage()->SetFocus(nullptr);
    }
}

void TextInput::OnKey(Key key) {
    switch (key) {
    case Key::Backspace:
        AfterEdit(_editor.EraseBeforeCaret());
        break;
    case Key::Delete:
        AfterEdit(_editor.EraseAfterCaret());
        break;
    case Key::Paste:
        if (GetStage() && GetStage()->Clipboard()) {
            // Pasted text takes the same path as typed text, so the editor applies the same rules
            // to both.
            OnText(GetStage()->Clipboard()->Text());
        }
        break;
    case Key::Enter:
        if (_skin.multiline) {
            OnText("\n");
        } else {
            MoveFocus(Step::Forward);
        }
        break;
    case Key::Tab:
        MoveFocus(Step::Forward);
        break;
    case Key::BackTab:
        MoveFocus(Step::Back);
        break;
    case Key::Escape:
        ClearFocus();
        break;
    case Key::Left:
        // The index is unsigned, so it is raised to 1 before the subtraction: a caret at 0 stays
        // at 0 and does not wrap around.
        MoveCaretTo(std::max<std::size_t>(_editor.Caret(), 1) - 1);
        break;
    case Key::Right:
        MoveCaretTo(_editor.Caret() + 1);
        break;
    case Key::Up:
        MoveCaretByLine(Step::Back);
        break;
    case Key::Down:
        MoveCaretByLine(Step::Forward);
        break;
    case Key::Home:
        MoveCaretTo(0);
        break;
    case Key::End:
        MoveCaretTo(_editor.Length());
        break;
    }
}

void TextInput::OnText(std::string_view text) {
    AfterEdit(_editor.Insert(text));
}

// Needs the stage, which it uses unchecked. The caret goes to the end here; a tap moves it
// afterwards to where the finger was.
void TextInput::OnFocusGained() {
    _frameConnection = GetStage()->enterFrame.Connect(this, [this](double seconds) { Blink(seconds); });
    _stageTouchConnection =
        GetStage()->touched.Connect(this, [this](const Touch& touch) { OnStageTouch(touch); });
    MoveCaretTo(_editor.Length());
    focusIn.Emit();
}

void TextInput::OnFocusLost() {
    _frameConnection.Disconnect();
    _stageTouchConnection.Disconnect();
    _caret->SetVisible(false);
    // The text has to scroll back to its start, which `LayOut` shows while there is no focus.
    InvalidateLayout();
    focusOut.Emit();
}

engine::Size TextInput::LayOut() {
    // The natural width is the insets alone, so typing never makes the input ask for more width.
    // The height does follow the text.
    const engine::Size natural{2 * sideInset, _field->TextBounds().height + _skin.topInset};
    const engine::Size size = SizeFor(natural);
    if (_skin.background) {
        _skin.background->SetSize(size.width, size.height);
    }
    const Rect area{0, 0, std::max(size.width - 2 * sideInset, 0.0),
                    std::max(size.height - _skin.topInset, 0.0)};
    _window->SetPosition(sideInset, _skin.topInset);
    _window->SetClipRect(area);
    // Comes before the caret is looked up, because wrapping and alignment depend on the field's
    // size.
    _field->SetSize(area.width, area.height);

    // Without the focus, the start of the text is what shows.
    Rect caret = _field->Layout().CaretAt(HasFocus() ? _editor.Caret() : 0);
    caret.width = caretWidth;
    ScrollToCaret(area, caret);
    // The field moves against the scroll, and the caret is shifted by the same amount, so the two
    // stay in line.
    _field->SetPosition(_scroll * -1);
    _caret->SetPosition(engine::Point{caret.x, caret.y} - _scroll);
    _caret->SetHeight(caret.height);
    return natural;
}

// Answers for the whole box, so that a touch on the text or the caret has the input itself as its
// target. `OnStageTouch` relies on this to tell its own touches from others.
engine::DisplayObject* TextInput::HitTestContent(engine::Point local) {
    return LocalBounds().Contains(local) ? this : nullptr;
}

void TextInput::OnTouch(const Touch& touch) {
    if (touch.phase != engine::TouchPhase::Began) {
        return;
    }
    // Where the finger is in the text as the player saw it, before the focus scrolls it.
    const engine::Point inText = touch.LocationIn(*_field);
    TakeFocus();
    if (HasFocus()) {
        MoveCaretTo(_field->Layout().CaretNear(inText));
    }
}

void TextInput::OnStageTouch(const Touch& touch) {
    if (touch.phase == engine::TouchPhase::Began && touch.target.get() != this) {
        ClearFocus();
    }
}

// Collects the inputs anew at each call, so ones that were hidden or disabled since are passed
// over. Does nothing if this input is itself out of reach.
void TextInput::MoveFocus(Step step) {
    if (!GetStage()) {
        return;
    }
    std::vector<TextInput*> inputs;
    CollectInputs(*GetStage(), inputs);
    const auto here = std::ranges::find(inputs, this);
    if (here != inputs.end()) {
        const std::ptrdiff_t count = std::ssize(inputs);
        // Adding `count` keeps the sum from going negative: with three inputs, a step back from
        // the first gives (0 - 1 + 3) % 3 = 2, the last.
        inputs[(here - inputs.begin() + static_cast<int>(step) + count) % count]->TakeFocus();
    }
}

// Restarts the blink, so the caret is visible right after it moves and does not vanish while the
// player types.
void TextInput::MoveCaretTo(std::size_t index) {
    _editor.SetCaret(index);
    _blinkTime = 0;
    _caret->SetVisible(HasFocus());
    InvalidateLayout();
}

// Aims at the middle of the neighbouring line, taking it to be as high as the caret. A caret at y
// 20 with height 16 has its centre at 28, so down looks at 44 and up at 12.
void TextInput::MoveCaretByLine(Step step) {
    const engine::TextLayout& layout = _field->Layout();
    const Rect caret = layout.CaretAt(_editor.Caret());
    MoveCaretTo(layout.CaretNear({caret.x, caret.Center().y + static_cast<int>(step) * caret.height}));
}

void TextInput::AfterEdit(bool textChanged) {
    if (textChanged) {
        ShowText();
        changed.Emit();
    }
}

// The mask has one bullet for each character of the text, so a caret index means the same place in
// the field as in the editor.
void TextInput::ShowText() {
    _field->SetText(_masked ? engine::EncodeUtf8(std::u32string(_editor.Length(), maskCharacter))
                            : _editor.Text());
    MoveCaretTo(_editor.Caret());
}

void TextInput::ScrollToCaret(const Rect& area, const Rect& caret) {
    const Rect text = _field->TextBounds();
    _scroll.x = Reveal(_scroll.x, area.width, {text.x, text.Right()}, {caret.x, caret.Right()});
    _scroll.y = _skin.multiline
                    ? Reveal(_scroll.y, area.height, {text.y, text.Bottom()}, {caret.y, caret.Bottom()})
                    : 0;
}

void TextInput::Blink(double seconds) {
    _blinkTime = std::fmod(_blinkTime + seconds, blinkSeconds);
    _caret->SetVisible(_blinkTime < blinkSeconds / 2);
}

} // namespace controls
