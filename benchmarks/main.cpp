#include "engine/SpriteMeasures.h"

int main(int argc, char** argv) {
    std::vector<bench::Measure> measures;
    for (const auto& topic : {bench::SpriteMeasures()}) {
        measures.insert(measures.end(), topic.begin(), topic.end());
    }
    return bench::RunAndReport(measures, argc, argv) ? 0 : 1;
}
