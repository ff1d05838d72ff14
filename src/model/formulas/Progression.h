#pragma once

namespace wickerlore {

struct AppVars;

/// The two ladders: the chapter, which all characters share, and each character's level.
namespace Progression {

/// The chapter experience at which the current chapter completes. Not always a whole number.
[[nodiscard]] double GetNextChapterExperienceRequired(const AppVars& appVars);

/// The experience at which a character of this level gains the next.
[[nodiscard]] double GetNextLevelExperienceRequired(const AppVars& appVars, double level);

/// The gems for reaching a chapter that brings no new card.
[[nodiscard]] double GetGemsRewardForChapter(double chapter);

/// What the milestone titles add to the tap and income multipliers.
[[nodiscard]] double GetMilestoneMultiplier(const AppVars& appVars);

} // namespace Progression
} // namespace wickerlore
