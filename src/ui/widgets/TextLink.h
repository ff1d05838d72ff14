#pragma once

#include "engine/display/Sprite.h"

#include <string>

namespace wickerlore {

/// An underlined text that opens a web page.
class TextLink : public engine::Sprite {
public:
    /// `httpsURL` is the address without its scheme.
    TextLink(std::string text, std::string httpsURL);
};

} // namespace wickerlore
