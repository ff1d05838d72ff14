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

/// One row of the table: a piece of work, and what it may cost beside another measure of the same run.
struct Measure {
    std::string name;
    std::function<void(benchmark::State&)> run;
    std::string floor = floorName;
    std::optional<double> maxRatio;
    std::optional<int> maxDrawCalls;
};

/// Runs the measures in interleaved rounds and prints their medians. Tells whether all met their targets.
[[nodiscard]] bool RunAndReport(const std::vector<Measure>& measures, int argc, char** argv);

} // namespace bench
