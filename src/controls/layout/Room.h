#pragma once

#include <limits>
#include <optional>

namespace controls {

/// What a control allows along one axis: a fixed length, or its content's up to a limit.
struct Room {
    std::optional<double> length;
    double limit = std::numeric_limits<double>::infinity();

    [[nodiscard]] double Available() const { return length.value_or(limit); }
    [[nodiscard]] double LengthFor(double content) const {
        return length.value_or(content < limit ? content : limit);
    }

    bool operator==(const Room&) const = default;
};

} // namespace controls
