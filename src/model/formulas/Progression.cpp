/*
 * Sets the experience needed for chapters and character levels, and the bonuses tied to chapters
 * and milestones. Both ladders use one linear formula and differ in base, cap and the speed
 * multiplier read from `AppVars`. Nothing here changes the game state.
 */
#include "model/formulas/Progression.h"

#include "model/save/UserStructure.h"
#include "utils/Maths.h"

#include <algorithm>
#include <cmath>

namespace wickerlore::Progression {
namespace {

struct Ladder {
    double base;
    double cap;
};

constexpr Ladder chapters{.base = 200, .cap = 1'000'000'000};
constexpr Ladder levels{.base = 100, .cap = 1000};
constexpr double growthPerRung = 0.1;

constexpr double fewestChapterGems = 2;
constexpr double mostChapterGems = 5;
constexpr double chaptersPerExtraGem = 11;

constexpr double multiplierPerMilestone = 1000;

double ExperienceRequired(const Ladder& ladder, double rung, double speedMultiplier) {
    double required = ladder.base * (1 + growthPerRung * rung);
    // A multiplier of 1 or less, 0 included, leaves the requirement alone and unrounded.
    if (speedMultiplier > 1) {
        required = Maths::Round(required / speedMultiplier);
    }
    // Speed can at most halve the first rung's base. Chapter 5 needs 300; a multiplier of 4 makes
    // that 75, which is raised to 100.
    return std::clamp(required, ladder.base / 2, ladder.cap);
}

} // namespace

double GetNextChapterExperienceRequired(const AppVars& appVars) {
    return ExperienceRequired(chapters, appVars.currentChapter, appVars.globalChapterMultiplier);
}

double GetNextLevelExperienceRequired(const AppVars& appVars, double level) {
    return ExperienceRequired(levels, level, appVars.globalCharacterLevelMultiplier);
}

double GetGemsRewardForChapter(double chapter) {
    // Chapters below 11 give 2 gems, chapter 11 gives 3, and from chapter 33 on it stays at 5.
    return std::min(fewestChapterGems + std::floor(chapter / chaptersPerExtraGem), mostChapterGems);
}

double GetMilestoneMultiplier(const AppVars& appVars) {
    const double multiplier = multiplierPerMilestone * appVars.highestMilestoneReached;
    // A multiplier of 0 counts as not set; multiplying by it would wipe out the milestone bonus.
    return appVars.milestoneMultiplierMultiplier != 0 ? multiplier * appVars.milestoneMultiplierMultiplier
                                                      : multiplier;
}

} // namespace wickerlore::Progression
