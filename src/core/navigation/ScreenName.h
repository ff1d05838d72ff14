#pragma once

#include "utils/EnumText.h"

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

constexpr auto TextsOf(ScreenName) {
    return std::to_array<std::string_view>({"", "Main", "Loading Screen", "Game", "Card Collection",
                                            "Milestones", "Treasure Shop", "Book Of Brells", "More Options",
                                            "Prison"});
}

} // namespace wickerlore
