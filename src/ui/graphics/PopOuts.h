#pragma once

#include "ui/graphics/PopOut.h"

#include <memory>
#include <optional>
#include <string_view>

namespace wickerlore {

/// The side of its target on which a bubble stands.
enum class PopOutPosition {
    TopLeft,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    BottomCenter,
    BottomRight,
};

namespace PopOuts {

struct Dismissal {
    /// Seconds until the bubble goes; by default as long as its text takes to read. With 0 it stays until
    /// its owner disposes it.
    std::optional<double> timeout;
    /// A tap removes the bubble. Otherwise touches pass through it.
    bool isTouchable = false;
};

/// Shows a bubble beside `target`, on top of the main screen.
std::shared_ptr<PopOut> PopOutWithTimeout(const PopOutProperties& properties, PopOutPosition position,
                                          const engine::DisplayObject& target,
                                          const Dismissal& dismissal = {});

/// The seconds that `text` takes to read, markup aside: from 2 to 5.
[[nodiscard]] double GetVariableTimeout(std::string_view text);

} // namespace PopOuts

} // namespace wickerlore
