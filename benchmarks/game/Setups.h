#pragma once

#include "support/play/Driver.h"
#include "support/play/Saves.h"

/// What the game's measures start from.
namespace bench {

/// Far enough from the next chapter that no chest interrupts a measure.
inline constexpr double busyChapter = 10'000;

/// The game at 640x1136.
[[nodiscard]] wickerlore::play::DriverOptions ScreenOptions();

/// A player with so much income that every second throws the most particles.
[[nodiscard]] wickerlore::UserStructure Busy(double chapter = busyChapter);

/// A point of the scene, clear of the list and the bottom row.
[[nodiscard]] engine::Point ScenePoint();

} // namespace bench
