#pragma once

#include "engine/Geometry.h"

#include <string>
#include <vector>

namespace wickerlore::play {

/// A text or an image that is on the screen.
struct Item {
    enum class Kind { Text, Image };

    Kind kind = Kind::Text;
    /// The text without its markup, or the texture's name.
    std::string label;
    /// In layer units from the screen's top left.
    engine::Rect bounds;
    /// The part of `bounds` that neither the screen's edge nor a list's cuts off.
    engine::Rect shown;
    bool inPopUp = false;
};

/// What a player sees.
struct View {
    /// The hosted screen's name; the root navigator's before there is one.
    std::string screen;
    bool popUp = false;
    bool inputLocked = false;
    /// Back to front.
    std::vector<Item> items;
};

[[nodiscard]] View LookAtGame();

/// The screen and the texts that a tap could reach, in one line.
[[nodiscard]] std::string Describe(const View& view);

} // namespace wickerlore::play
