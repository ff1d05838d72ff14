#pragma once

namespace bench {

/// Measures the game's memory, each figure in a process of its own, and prints them beside their targets.
/// Tells whether all met them. Call it before anything in this process has opened the graphics driver.
[[nodiscard]] bool MeasureAndReportMemory();

} // namespace bench
