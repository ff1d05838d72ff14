/*
 * Turns an endless juggler call into a tick counter, and runs a named function when the count
 * reaches a multiple of its interval. Starting and stopping touch only the call, so the functions
 * and the count carry on after a pause. A function that throws a standard exception leaves the
 * list while the others go on.
 */
#include "core/timing/Clock.h"

#include "core/Debug.h"
#include "core/RunLocal.h"
#include "core/timing/GameJuggler.h"
#include "engine/animation/DelayedCall.h"
#include "model/Settings.h"
#include "utils/Arrays.h"

namespace wickerlore {
namespace {

constexpr std::int64_t largestTickCount = 100'000'000'000'000;

struct ApplicationClock {
    Clock clock{"AppClock", false, App::frameRate};
};

} // namespace

Clock::Clock(std::string clockID, bool autoRemove, int frameRate)
    : _clockID(std::move(clockID)), _autoRemove(autoRemove), _frameRate(frameRate) {}

Clock::~Clock() {
    if (_clockDelayedCall) {
        _clockDelayedCall->Cancel();
    }
}

void Clock::AddClockFunction(std::string ID, int intervalInSeconds, std::function<void()> onTickFunction) {
    // An empty function changes nothing, not even an existing entry of that name.
    if (!onTickFunction) {
        return;
    }
    RemoveClockFunction(ID);
    _onTickFunctions.push_back(std::make_shared<Entry>(
        Entry{std::move(ID), std::int64_t{intervalInSeconds} * _frameRate, std::move(onTickFunction)}));
}

void Clock::RemoveClockFunction(std::string_view ID) {
    std::erase_if(_onTickFunctions, [ID](const auto& entry) { return entry->ID == ID; });
}

void Clock::StartClock() {
    if (IsActive()) {
        return;
    }
    // The destructor cancels the call, so it never outlives this clock.
    _clockDelayedCall =
        GameJuggler::RepeatCall("clockDelayedCall-" + _clockID, 1.0 / _frameRate, [this] { ClockTick(); },
                                {.removeOnScreenChange = _autoRemove});
    Debug::Trace("Started clock: true");
}

void Clock::StopClock() {
    if (!IsActive()) {
        return;
    }
    GameJuggler::RemoveContent(_clockDelayedCall.get());
    _clockDelayedCall.reset();
    Debug::Trace("Stopped clock: false");
}

void Clock::ClockTick() {
    _tickCount = _tickCount < largestTickCount ? _tickCount + 1 : 1;
    // Intervals are whole seconds, so only a tick that completes a second can have work. At 60
    // ticks a second, an interval of 5 is 300 ticks: tick 300 runs it, and tick 301 stops here.
    if (_tickCount % _frameRate != 0) {
        return;
    }
    // A copy, because a function may add and remove others.
    for (const auto& entry : std::vector(_onTickFunctions)) {
        // The second test skips a function that an earlier one removed during this same tick.
        if (_tickCount % entry->intervalInTicks == 0 && Arrays::in_array(entry, _onTickFunctions)) {
            RunEntry(entry);
        }
    }
}

void Clock::RunEntry(const std::shared_ptr<Entry>& entry) {
    try {
        entry->onTickFunction();
    } catch (const std::exception& error) {
        Debug::Trace("[Clock] Function {} is invalid and is being removed - error: {}", entry->ID,
                     error.what());
        // The copy in ClockTick still holds the entry, so removing it here leaves the running loop
        // intact.
        Arrays::removeItemFromArray(entry, _onTickFunctions);
        ++_failureCount;
    }
}

Clock& App::AppClock() {
    return RunLocal<ApplicationClock>().clock;
}

} // namespace wickerlore
