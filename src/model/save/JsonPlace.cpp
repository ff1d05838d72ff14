/*
 * Finds the exact text of a value inside a larger JSON text without building the values around it.
 * A place asks its parent for its text, the parent scans its own text once into a table of parts,
 * and so on up to the root, which was given its text. The scanner steps over nested values whole,
 * and they are scanned in turn only when one of their own parts is asked for. The results are
 * views into the root's text, which must therefore outlive them.
 */
#include "model/save/JsonPlace.h"

#include <nlohmann/json.hpp>

namespace wickerlore {
namespace {

/// Walks a well-formed JSON text value by value, without reading any.
class Scanner {
public:
    explicit Scanner(std::string_view text) : _text(text) {}

    /// Takes `mark` when it comes next.
    bool Take(char mark) {
        SkipSpace();
        const bool isNext = _at < _text.size() && _text[_at] == mark;
        _at += isNext ? 1 : 0;
        return isNext;
    }

    /// Takes the next value whole and gives its text.
    std::string_view Value() {
        SkipSpace();
        const std::size_t begin = _at;
        if (_at >= _text.size()) {
            return {};
        }
        if (_text[_at] == '"') {
            SkipText();
        } else if (_text[_at] == '{' || _text[_at] == '[') {
            SkipNest();
        } else {
            // A number, true, false or null has no closing mark, so it ends before the next
            // separator or at the end of the text.
            _at = std::min(_text.find_first_of(",]} \t\r\n", _at), _text.size());
        }
        return _text.substr(begin, _at - begin);
    }

private:
    void SkipSpace() { _at = std::min(_text.find_first_not_of(" \t\r\n", _at), _text.size()); }

    void SkipText() {
        for (++_at; _at < _text.size(); ++_at) {
            if (_text[_at] == '\\') {
                // The character after a backslash is passed over unseen, so that an escaped quote
                // does not end the text.
                ++_at;
            } else if (_text[_at] == '"') {
                ++_at;
                return;
            }
        }
    }

    /// One pass over the bytes, which may be the bulk of the whole text.
    void SkipNest() {
        std::size_t depth = 0;
        while (_at < _text.size()) {
            const char mark = _text[_at];
            // Texts are skipped whole, because a bracket inside one must not change the depth.
            if (mark == '"') {
                SkipText();
                continue;
            }
            ++_at;
            if (mark == '[' || mark == '{') {
                // One depth serves both kinds of bracket, since they pair up in well-formed text:
                // [1,{"a":"]"}] goes through 1, 2, 1 and 0.
                ++depth;
            } else if ((mark == ']' || mark == '}') && --depth == 0) {
                return;
            }
        }
    }

    std::string_view _text;
    std::size_t _at = 0;
};

std::string Key(std::string_view quoted) {
    if (quoted.size() >= 2 && quoted.find('\\') == quoted.npos) {
        return std::string(quoted.substr(1, quoted.size() - 2));
    }
    const auto key = nlohmann::json::parse(quoted, nullptr, /*allow_exceptions=*/false);
    return key.is_string() ? key.get<std::string>() : std::string();
}

} // namespace

std::string_view JsonPlace::Text() {
    if (!_text) {
        _text = _isElement ? _parent->ElementText(_index) : _parent->MemberText(_key);
    }
    return *_text;
}

std::string_view JsonPlace::MemberText(std::string_view key) {
    if (!_members) {
        _members.emplace();
        Scanner scanner(Text());
        // A value that is no object, or an empty one, leaves the table empty but present, so it is
        // not scanned again.
        if (scanner.Take('{') && !scanner.Take('}')) {
            do {
                std::string name = Key(scanner.Value());
                scanner.Take(':');
                // Of two members with one name the parser keeps the last, and so does this.
                (*_members)[std::move(name)] = scanner.Value();
            } while (scanner.Take(','));
        }
    }
    const auto found = _members->find(key);
    return found != _members->end() ? found->second : std::string_view();
}

std::string_view JsonPlace::ElementText(std::size_t index) {
    if (!_elements) {
        _elements.emplace();
        Scanner scanner(Text());
        if (scanner.Take('[') && !scanner.Take(']')) {
            do {
                _elements->push_back(scanner.Value());
            } while (scanner.Take(','));
        }
    }
    return index < _elements->size() ? (*_elements)[index] : std::string_view();
}

} // namespace wickerlore
