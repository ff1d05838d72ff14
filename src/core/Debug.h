#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace wickerlore::Debug {

/// A programming fault or a missing text in mode "Debug".
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// Whether log lines are written: in every mode but "Release".
[[nodiscard]] bool IsTracing();

void WriteLine(std::string_view line);

/// Writes one log line. Nothing is formatted in mode "Release".
template <typename... Args>
void Trace(fmt::format_string<Args...> format, Args&&... args) {
    if (IsTracing()) {
        WriteLine(fmt::format(format, std::forward<Args>(args)...));
    }
}

/// Stops the application with `message` in mode "Debug"; in every other mode it returns.
void StopInDebugMode(const std::string& message);

} // namespace wickerlore::Debug
