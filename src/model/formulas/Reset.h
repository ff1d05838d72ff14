#pragma once

namespace wickerlore {

struct AppVars;

/// What giving up every character's progress would pay.
struct ResetTerms {
    /// Of the playable characters that the player owns. One who was never played counts as level 1.
    double combinedLevel = 0;
    /// The combined level below which there is no reset.
    double requirement = 0;
    double magicScrolls = 0;
    double ultraMagicScrolls = 0;
};

namespace Reset {

inline constexpr double ultraResetGems = 2;

[[nodiscard]] ResetTerms GetResetTerms(const AppVars& appVars);

} // namespace Reset
} // namespace wickerlore
