/*
 * Runs the benchmark table and turns its outcome into the exit code. Control goes from the
 * arguments to the memory figures, then to the timed measures gathered from five topics, and last
 * to the single-thread report. A filter skips the first and last of these, and the informational
 * flag lifts the targets.
 */
#include "engine/SpriteMeasures.h"
#include "game/GameMeasures.h"
#include "game/MemoryFigures.h"
#include "game/MomentMeasures.h"
#include "game/ResizeMeasures.h"
#include "game/SaveTextMeasures.h"

#include <algorithm>
#include <string_view>

int main(int argc, char** argv) {
    std::vector<char*> arguments(argv, argv + argc);
    // RunAndReport returns false on arguments that the library does not recognize, so the
    // program's own flag is taken out first.
    const bool forInformation = std::erase_if(arguments, [](std::string_view argument) {
                                    return argument == bench::forInformationArgument;
                                }) > 0;
    const bool filtered = std::any_of(arguments.begin() + 1, arguments.end(), [](std::string_view argument) {
        return argument.starts_with("--benchmark_filter");
    });
    // The memory figures take their own processes, forked before this one opens the graphics driver. A run
    // that picks some measures by name leaves them out.
    bool memoryMet = true;
    if (!filtered) {
        memoryMet = bench::MeasureAndReportMemory();
    }
    std::vector<bench::Measure> measures;
    for (const auto& topic : {bench::SpriteMeasures(), bench::GameMeasures(), bench::MomentMeasures(),
                              bench::SaveTextMeasures(), bench::ResizeMeasures()}) {
        measures.insert(measures.end(), topic.begin(), topic.end());
    }
    if (forInformation) {
        // Without limits no row can be marked as missed, while its figures still print.
        for (bench::Measure& measure : measures) {
            measure.maxRatio.reset();
            measure.maxDrawCalls.reset();
            measure.maxDrawnFrames.reset();
        }
    }
    const bool met = bench::RunAndReport(measures, static_cast<int>(arguments.size()), arguments.data());
    if (!filtered && !forInformation) {
        bench::ReportMomentsOnOneThread();
    }
    // This groups as (forInformation || (met && memoryMet)) ? 0 : 1, so an informational run exits
    // with 0 whatever happened.
    return forInformation || (met && memoryMet) ? 0 : 1;
}
