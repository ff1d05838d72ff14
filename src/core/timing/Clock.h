#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class DelayedCall;
}

namespace wickerlore {

/// Counts ticks of scheduler time and runs named functions every whole number of seconds.
class Clock {
public:
    Clock(std::string clockID, bool autoRemove, int frameRate);
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;
    ~Clock();

    /// Replaces a function of the same name, and runs after all the others. Wrap it in its owner's `Guard`.
    /// A function that throws is logged and dropped.
    void AddClockFunction(std::string ID, int intervalInSeconds, std::function<void()> onTickFunction);
    void RemoveClockFunction(std::string_view ID);

    /// Stopping keeps the functions and the tick count.
    void StartClock();
    void StopClock();
    [[nodiscard]] bool IsActive() const { return _clockDelayedCall != nullptr; }

    /// How many functions have been dropped for an error.
    [[nodiscard]] int FailureCount() const { return _failureCount; }

private:
    struct Entry {
        std::string ID;
        std::int64_t intervalInTicks = 1;
        std::function<void()> onTickFunction;
    };

    void ClockTick();
    void RunEntry(const std::shared_ptr<Entry>& entry);

    std::string _clockID;
    bool _autoRemove;
    int _frameRate;
    std::int64_t _tickCount = 0;
    int _failureCount = 0;
    std::shared_ptr<engine::DelayedCall> _clockDelayedCall;
    std::vector<std::shared_ptr<Entry>> _onTickFunctions;
};

namespace App {

/// The clock of every periodic rule. It runs on across screen changes.
[[nodiscard]] Clock& AppClock();

} // namespace App
} // namespace wickerlore
