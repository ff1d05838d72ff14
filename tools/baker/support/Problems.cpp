/*
 * Turns exceptions into sorted messages, with equal ones merged; the mutex guards the set but is
 * not held during the work, so attempts can overlap.
 */
#include "baker/support/Problems.h"

namespace baker {

bool Problems::Attempt(const std::string& source, const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        const std::scoped_lock lock(_mutex);
        _messages.insert(source + ": " + failure.what());
        return false;
    }
}

std::vector<std::string> Problems::Messages() const {
    const std::scoped_lock lock(_mutex);
    return {_messages.begin(), _messages.end()};
}

} // namespace baker
