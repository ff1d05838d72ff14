#pragma once

namespace wickerlore::ChapterRewards {

/// Grants the card of the chapter just reached, or else its gems, and opens every expansion that is due.
void GiveChapterReward();

} // namespace wickerlore::ChapterRewards
