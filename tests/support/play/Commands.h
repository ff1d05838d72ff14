#pragma once

#include <string>
#include <string_view>

namespace wickerlore::play {

class Driver;

struct Answer {
    /// One line of JSON.
    std::string json;
    bool hasQuit = false;
};

/// Carries out one line of `playtest`'s command language.
[[nodiscard]] Answer RunCommand(Driver& driver, std::string_view line);

} // namespace wickerlore::play
