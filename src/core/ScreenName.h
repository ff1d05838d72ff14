#pragma once

#include <string_view>

namespace wickerlore {

enum class ScreenName {
    None,
    // The root navigator's screens.
    Main,
    LoadingScreen,
    // The screens that the main screen hosts.
    Game,
    CardCollection,
    Milestones,
    TreasureShop,
    BookOfBrells,
    MoreOptions,
    Prison,
};

/// The name under which a screen is stored, reported and logged: "Book Of Brells". Empty for `None`.
[[nodiscard]] std::string_view ToText(ScreenName screen);

} // namespace wickerlore
