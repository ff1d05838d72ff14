#pragma once

#include "support/play/Driver.h"
#include "support/play/Saves.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

/// What the game's measures start from.
namespace bench {

/// Far enough from the next chapter that no chest interrupts a measure.
inline constexpr double busyChapter = 10'000;

/// The game at 640x1136.
[[nodiscard]] wickerlore::play::DriverOptions ScreenOptions();

/// A player with so much income that every second throws the most particles.
[[nodiscard]] wickerlore::UserStructure Busy(double chapter = busyChapter);

/// Writes the bytes to a new file in the folder and syncs it, once an iteration: what a save can cost at
/// least.
void WriteAndSync(benchmark::State& state, const std::string& bytes, const std::filesystem::path& folder);

/// A point of the scene, clear of the list and the bottom row.
[[nodiscard]] engine::Point ScenePoint();

} // namespace bench
