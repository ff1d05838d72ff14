#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace controls {

/// A text being typed, and the caret in it. Positions count characters. Edits say whether they changed it.
class TextEditor {
public:
    [[nodiscard]] std::string Text() const;
    [[nodiscard]] std::size_t Length() const { return _text.size(); }
    /// Takes the text whole, whatever the limit, and puts the caret at its end.
    void SetText(std::string_view text);

    /// 0 for no limit.
    void SetMaxLength(int length) { _maxLength = length; }
    void SetMultiline(bool multiline) { _multiline = multiline; }

    [[nodiscard]] std::size_t Caret() const { return _caret; }
    void SetCaret(std::size_t index);

    /// Inserts as much as the limit allows. Control characters are dropped, and so are line breaks in a
    /// single line.
    bool Insert(std::string_view text);
    bool EraseBeforeCaret();
    bool EraseAfterCaret();

private:
    std::u32string _text;
    std::size_t _caret = 0;
    int _maxLength = 0;
    bool _multiline = false;
};

} // namespace controls
