#pragma once

#include "engine/display/Quad.h"
#include "support/engine/EngineHarness.h"

#include <gmock/gmock.h>

#include <deque>

namespace controls {

using engine::Point;
using engine::Quad;
using engine::Rect;
using engine::Size;

/// A small stage at one pixel a unit.
class ControlTest : public testing::Test {
protected:
    /// Counts the emissions of `signal` for as long as the test lasts.
    const int& Count(engine::Signal<>& signal) {
        int& count = _counts.emplace_back();
        signal.Connect([&count] { ++count; });
        return count;
    }

private:
    /// Before the harness, whose end may still emit.
    std::deque<int> _counts;

protected:
    engine::EngineHarness harness{320, 480};
    engine::Stage& stage = harness.GetStage();
};

} // namespace controls
