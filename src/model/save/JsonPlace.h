#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

/// Where a value stands in the JSON text that it was parsed from, so that the value's own text can be kept
/// byte for byte. The text is found only when asked for, and a place's parts once for all of them: most
/// values never need their text. A part must not outlive its parent.
class JsonPlace {
public:
    /// The whole text, which must be well-formed JSON, as a parsed one is. An empty one stands for no text:
    /// then no place has a text.
    explicit JsonPlace(std::string_view text) : _text(text) {}
    /// A member of an object.
    JsonPlace(JsonPlace& object, std::string_view key) : _parent(&object), _key(key) {}
    /// An element of a list.
    JsonPlace(JsonPlace& list, std::size_t index) : _parent(&list), _index(index), _isElement(true) {}

    JsonPlace(const JsonPlace&) = delete;
    JsonPlace& operator=(const JsonPlace&) = delete;

    /// Empty when there is no text, or no such part in it.
    [[nodiscard]] std::string_view Text();

private:
    std::string_view MemberText(std::string_view key);
    std::string_view ElementText(std::size_t index);

    JsonPlace* _parent = nullptr;
    std::string_view _key;
    std::size_t _index = 0;
    bool _isElement = false;
    std::optional<std::string_view> _text;
    std::optional<std::map<std::string, std::string_view, std::less<>>> _members;
    std::optional<std::vector<std::string_view>> _elements;
};

} // namespace wickerlore
