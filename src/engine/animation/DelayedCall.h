#pragma once

#include "engine/Signal.h"
#include "engine/animation/Animatable.h"

#include <functional>

namespace engine {

/// Runs a function each time a period has passed, several times in a frame that spans several periods.
/// The function is stored as it is: wrap it in its owner's `Guard`.
class DelayedCall : public Animatable {
public:
    static constexpr int endless = 0;

    DelayedCall(std::function<void()> function, double period, int repeatCount = 1);

    /// Follows the last run.
    Signal<> finished;

    /// The runs still to come; `endless` for a call that never finishes.
    [[nodiscard]] int RepeatCount() const { return _repeatCount; }
    [[nodiscard]] bool IsEndless() const { return _repeatCount == endless; }
    [[nodiscard]] double Period() const { return _period; }
    /// Makes the next run now, counting it, and starts a new period.
    void RunNow();
    /// Ends it for good, without `finished`.
    void Cancel() { _finished = true; }

    void AdvanceTime(double seconds) override;
    [[nodiscard]] bool IsFinished() const override { return _finished; }

private:
    friend class Juggler;

    void Run();
    /// Drops the runs that the current frame still owes.
    void Interrupt();

    std::function<void()> _function;
    double _period;
    int _repeatCount;
    double _elapsed = 0;
    bool _finished = false;
};

} // namespace engine
