#pragma once

#include "model/Enums.h"

#include <string>
#include <vector>

namespace wickerlore {

/// What a navigator hands to the screen that it shows. Each screen reads only its own fields.
struct ScreenSettings {
    /// The main or gameplay screen is shown again, and skips its first-time build.
    bool alreadyLoaded = false;

    /// The loading screen's messages.
    std::vector<std::string> messages;

    /// The card collection's expansion, and its centred card: empty for the first.
    Expansion selectedExpansion = Expansion::BaseSet;
    std::string currentCardInViewPortID;
};

} // namespace wickerlore
