#pragma once

#include "support/play/Look.h"

#include <map>
#include <set>
#include <string>

namespace wickerlore::monkey {

/// Where the monkey has been. A run that never leaves the first screen proves nothing.
class Sightings {
public:
    void Note(const play::View& view);

    /// The screens and states that it has never been in.
    [[nodiscard]] std::vector<std::string> Unreached() const;

    [[nodiscard]] std::string Report() const;

private:
    /// How often it looked and found itself there.
    std::map<std::string, int, std::less<>> _places;
    std::set<std::string> _heroes;
    std::set<std::string> _themes;
    std::set<std::string> _popUps;
};

/// The label without its digits, so that a changing amount does not make it a new one.
[[nodiscard]] std::string WithoutNumbers(std::string label);

} // namespace wickerlore::monkey
