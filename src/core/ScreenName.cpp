/*
 * Looks names up by enum value, so the list must keep the enum's order; `at` throws for values
 * beyond it.
 */
#include "core/ScreenName.h"

#include <array>

namespace wickerlore {

std::string_view ToText(ScreenName screen) {
    static constexpr std::array<std::string_view, 10> names{
        "",           "Main",          "Loading Screen", "Game",         "Card Collection",
        "Milestones", "Treasure Shop", "Book Of Brells", "More Options", "Prison"};
    return names.at(static_cast<std::size_t>(screen));
}

} // namespace wickerlore
