/*
 * Counts elapsed time against a period and makes one run for each period that fits, until the
 * count is used up or the call is cancelled.
 */
#include "engine/animation/DelayedCall.h"

#include <algorithm>
#include <cmath>

namespace engine {

DelayedCall::DelayedCall(std::function<void()> function, double period, int repeatCount)
    : _function(std::move(function)), _period(period), _repeatCount(std::max(repeatCount, endless)) {}

void DelayedCall::RunNow() {
    if (!_finished) {
        _elapsed = 0;
        Run();
    }
}

void DelayedCall::AdvanceTime(double seconds) {
    // Without this branch a period of zero would keep the loop below from ending. The negated test
    // also catches NaN.
    if (!(_period > timeTolerance)) {
        RunNow();
        return;
    }
    _elapsed += seconds;
    while (!_finished && _elapsed >= _period - timeTolerance) {
        // The remainder carries over: with period 0.5, a step of 1.2 runs twice and leaves 0.2.
        _elapsed -= _period;
        Run();
    }
}

void DelayedCall::Run() {
    const bool isLastRun = _repeatCount == 1;
    // Set before the function is called, so that a `RunNow` from inside the last run does nothing.
    _finished = isLastRun;
    if (_repeatCount > 1) {
        --_repeatCount;
    }
    if (_function) {
        _function();
    }
    if (isLastRun) {
        _function = nullptr;
        finished.Emit();
    }
}

void DelayedCall::Interrupt() {
    if (_period > timeTolerance && _elapsed >= _period - timeTolerance) {
        // Keeps the position within the period: period 1 with 2.3 elapsed leaves 0.3.
        _elapsed = std::fmod(_elapsed + timeTolerance, _period);
    }
}

} // namespace engine
