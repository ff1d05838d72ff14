/*
 * Runs measures through Google Benchmark and prints a row for each that has a median, with its
 * ratio to a floor measure and its targets. RunAndReport registers the measures, MedianCollector
 * gathers medians during the run, and PrintRow judges the rows afterwards. The rows wait for the
 * end because a floor may run later than the measures compared with it. Names tie the parts
 * together: a figure is stored under its measure's name, and a floor is looked up by that same
 * string.
 */
#include "support/Measure.h"

#include <fmt/format.h>

#include <map>

namespace bench {
namespace {

// An odd count makes the median one round's own figure and not the mean of two.
constexpr int rounds = 7;
constexpr double secondsPerRound = 0.3;
constexpr const char* rowFormat = "{:<44} {:>9} {:>9} {:>7} {:>6}  {}\n";

struct Figure {
    double milliseconds = 0;
    std::optional<int> drawCalls;
    std::optional<int> drawnFrames;
};

class MedianCollector : public benchmark::BenchmarkReporter {
public:
    std::map<std::string, Figure> figures;
    bool anyFailed = false;

    // Returning false here would keep the library from running the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                anyFailed = true;
                fmt::print(stderr, "{}: {}\n", run.run_name.function_name, run.error_message);
            } else if (run.aggregate_name == "median") {
                // The function name leaves out the suffixes that the library adds for repetitions
                // and time, so it matches the name in Measure.
                Figure& figure = figures[run.run_name.function_name];
                figure.milliseconds = run.GetAdjustedRealTime();
                if (const auto calls = run.counters.find(drawCallsCounter); calls != run.counters.end()) {
                    figure.drawCalls = static_cast<int>(calls->second.value);
                }
                if (const auto drawn = run.counters.find(drawnFramesCounter); drawn != run.counters.end()) {
                    figure.drawnFrames = static_cast<int>(drawn->second.value);
                }
            }
        }
    }
};

template <typename Number>
std::string Cell(const std::optional<Number>& number, const char* format) {
    // The format arrives as a parameter, so fmt cannot check it at compile time and needs
    // fmt::runtime.
    return number ? fmt::format(fmt::runtime(format), *number) : "";
}

/// Prints the row, and tells whether it meets its targets. One whose floor was filtered out has no ratio.
bool PrintRow(const Measure& measure, const std::map<std::string, Figure>& figures) {
    // The lookup throws for a measure without a figure, which is why RunAndReport tests for one
    // first.
    const Figure& figure = figures.at(measure.name);
    std::optional<double> floor;
    std::optional<double> ratio;
    if (const auto found = figures.find(measure.floor); found != figures.end()) {
        floor = found->second.milliseconds;
        // 6 ms beside a floor of 2.5 ms gives 2.4, which meets a maxRatio of 3.
        ratio = figure.milliseconds / *floor;
    }
    // An empty optional compares as less than any value, so a row without a ratio or a counter
    // does not miss that target.
    const bool missed = (measure.maxRatio && ratio > measure.maxRatio) ||
                        (measure.maxDrawCalls && figure.drawCalls > measure.maxDrawCalls) ||
                        (measure.maxDrawnFrames && figure.drawnFrames > measure.maxDrawnFrames);
    std::string target = Cell(measure.maxRatio, "at most {:.3g} times ");
    target += target.empty() ? "" : '"' + measure.floor + '"';
    target += Cell(measure.maxDrawCalls, "; at most {} calls");
    if (measure.maxDrawnFrames) {
        target += fmt::format("{} frames drawn, at most {}", figure.drawnFrames.value_or(0),
                              *measure.maxDrawnFrames);
    }
    fmt::print(rowFormat, measure.name, fmt::format("{:.3f}", figure.milliseconds), Cell(floor, "{:.3f}"),
               Cell(ratio, "{:.2f}"), Cell(figure.drawCalls, "{}"), target + (missed ? "  MISSED" : ""));
    return !missed;
}

} // namespace

bool RunAndReport(const std::vector<Measure>& measures, int argc, char** argv) {
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    // The flag goes ahead of the caller's flags, so a caller's own setting of it is parsed later
    // and wins.
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = argc + 1;
    benchmark::Initialize(&count, arguments.data());
    // Initialize has removed the flags it knows and lowered the count. If others are left, nothing
    // runs.
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data())) {
        return false;
    }
    for (const Measure& measure : measures) {
        benchmark::internal::Benchmark* registered =
            benchmark::RegisterBenchmark(measure.name.c_str(), measure.run)
                ->Unit(benchmark::kMillisecond)
                ->Repetitions(rounds);
        if (measure.manualTime) {
            registered->UseManualTime();
        } else {
            // Real time lets waiting, as for a disk sync, count towards filling the round.
            registered->UseRealTime();
        }
        // The library takes either a fixed iteration count or a minimum time, not both.
        if (measure.iterations) {
            registered->Iterations(*measure.iterations);
        } else {
            registered->MinTime(secondsPerRound);
        }
    }
    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);

    bool allMet = !collector.anyFailed;
    fmt::print(rowFormat, "work", "ms", "floor ms", "ratio", "calls", "target");
    for (const Measure& measure : measures) {
        if (collector.figures.contains(measure.name)) {
            // PrintRow stands left of the && so that later rows still print after one has missed.
            allMet = PrintRow(measure, collector.figures) && allMet;
        }
    }
    return allMet;
}

} // namespace bench
