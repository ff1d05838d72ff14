#pragma once

#include <fmt/core.h>

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace baker {

template <typename... Arguments>
[[noreturn]] void Fail(fmt::format_string<Arguments...> format, Arguments&&... arguments) {
    throw std::runtime_error(fmt::format(format, std::forward<Arguments>(arguments)...));
}

/// Collects failures from any thread, so that one bad source does not hide the next.
class Problems {
public:
    /// Runs `work`. If it throws, the failure is filed under `source` and the result is false.
    bool Attempt(const std::string& source, const std::function<void()>& work);

    /// One "source: what went wrong" for each failure, sorted.
    [[nodiscard]] std::vector<std::string> Messages() const;

private:
    mutable std::mutex _mutex;
    std::set<std::string> _messages;
};

} // namespace baker
