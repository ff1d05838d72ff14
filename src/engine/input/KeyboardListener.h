#pragma once

#include "platform/Input.h"

#include <string_view>

namespace engine {

/// Implemented by a display object that can hold its stage's focus.
class KeyboardListener {
public:
    virtual ~KeyboardListener() = default;

    virtual void OnKey(platform::Key key) = 0;
    /// Typed UTF-8 text.
    virtual void OnText(std::string_view text) = 0;
    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}
};

} // namespace engine
