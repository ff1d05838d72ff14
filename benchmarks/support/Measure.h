#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// The measure that the game's figures are held to.
inline constexpr const char* floorName = "one full-screen image";
/// The counter in which a measure reports its draw calls.
inline constexpr const char* drawCallsCounter = "drawCalls";
/// The counter in which a measure reports how many of its frames were drawn at all.
inline constexpr const char* drawnFramesCounter = "drawnFrames";

/// One row of the table: a piece of work, and what it may cost beside another measure of the same run.
struct Measure {
    std::string name;
    std::function<void(benchmark::State&)> run;
    std::string floor = floorName;
    std::optional<double> maxRatio;
    std::optional<int> maxDrawCalls;
    std::optional<int> maxDrawnFrames;
    /// Each round runs exactly this many iterations, for rows whose frames must be the same stretch of play
    /// to compare. Otherwise a round runs as many as fill its time.
    std::optional<int> iterations;
    /// Each iteration gives its own time through `SetIterationTime`, as for the longest of several frames.
    bool manualTime = false;
};

/// Runs the measures in interleaved rounds and prints their medians. Tells whether all met their targets.
[[nodiscard]] bool RunAndReport(const std::vector<Measure>& measures, int argc, char** argv);

} // namespace bench
