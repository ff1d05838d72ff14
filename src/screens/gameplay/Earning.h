#pragma once

namespace engine {
struct Touch;
}

namespace wickerlore {

class Game;

/// Taps and income, and the experience, levels and chapters that they bring. Only a chapter's reward saves.
namespace Earning {

/// An allowed tap on the scene.
void ViewPortTouch(Game& game, const engine::Touch& touch);

/// Pays one second of income.
void GiveIncome(Game& game);

/// It turns into a level at the next level check.
void GiveExperience(Game& game, double amount);

/// Gains one level, with its bonus, if the experience has been earned, and refreshes the level bar.
void CheckCharacterLevel(Game& game);

/// Gains `count` levels at once, with the bonus of one.
void GiveLevels(Game& game, double count);

/// One point, which may complete the chapter.
void GiveChapterExperience(Game& game);

} // namespace Earning
} // namespace wickerlore
