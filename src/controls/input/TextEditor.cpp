/*
 * Edits the text as UTF-32, one element for each code point, and converts from and to UTF-8 at the
 * edges. Every change leaves the caret between 0 and the length, which inserting and erasing rely
 * on.
 */
#include "controls/input/TextEditor.h"

#include "engine/text/Utf8.h"

#include <algorithm>

namespace controls {
namespace {

bool IsControlCharacter(char32_t code) {
    return code < U' ' || (code >= 0x7F && code <= 0x9F);
}

} // namespace

std::string TextEditor::Text() const {
    return engine::EncodeUtf8(_text);
}

void TextEditor::SetText(std::string_view text) {
    _text = engine::DecodeUtf8(text);
    std::erase(_text, U'\r');
    _caret = _text.size();
}

void TextEditor::SetCaret(std::size_t index) {
    _caret = std::min(index, _text.size());
}

bool TextEditor::Insert(std::string_view text) {
    std::u32string typed = engine::DecodeUtf8(text);
    std::erase_if(
        typed, [this](char32_t code) { return IsControlCharacter(code) && !(_multiline && code == U'\n'); });
    if (_maxLength > 0) {
        const auto limit = static_cast<std::size_t>(_maxLength);
        // With a limit of 10 and 8 characters present, 2 more fit. SetText may have gone past the
        // limit, and the inner minimum then makes the rest 0 where the unsigned difference would
        // wrap around.
        typed.resize(std::min(typed.size(), limit - std::min(limit, _text.size())));
    }
    _text.insert(_caret, typed);
    _caret += typed.size();
    return !typed.empty();
}

bool TextEditor::EraseBeforeCaret() {
    if (_caret == 0) {
        return false;
    }
    _text.erase(--_caret, 1);
    return true;
}

bool TextEditor::EraseAfterCaret() {
    if (_caret == _text.size()) {
        return false;
    }
    _text.erase(_caret, 1);
    return true;
}

} // namespace controls
