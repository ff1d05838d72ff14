#include "engine/SpriteMeasures.h"
#include "game/GameMeasures.h"
#include "game/MemoryFigures.h"
#include "game/ResizeMeasures.h"
#include "game/SaveTextMeasures.h"

#include <algorithm>
#include <string_view>

int main(int argc, char** argv) {
    // The memory figures take their own processes, forked before this one opens the graphics driver. A run
    // that picks some measures by name leaves them out.
    bool memoryMet = true;
    if (std::none_of(argv + 1, argv + argc,
                     [](std::string_view argument) { return argument.starts_with("--benchmark_filter"); })) {
        memoryMet = bench::MeasureAndReportMemory();
    }
    std::vector<bench::Measure> measures;
    for (const auto& topic :
         {bench::SpriteMeasures(), bench::GameMeasures(), bench::SaveTextMeasures(), bench::ResizeMeasures()}) {
        measures.insert(measures.end(), topic.begin(), topic.end());
    }
    return bench::RunAndReport(measures, argc, argv) && memoryMet ? 0 : 1;
}
