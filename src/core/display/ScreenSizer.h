#pragma once

#include <string>

namespace wickerlore {

struct DeviceProfile;

/// The screen as the game sees it, worked out once at start-up.
struct ScreenMetrics {
    /// In pixels.
    double scaledWidth = 0;
    double scaledHeight = 0;
    /// Pixels to a unit in the baked pictures, and their folder: 2 and "x2", or 4 and "x4".
    int contentScale = 2;
    std::string contentFolder;
    /// The screen's pixels over the design space's units, each way.
    double widthDifference = 1;
    double heightDifference = 1;
    /// Screen pixels to a unit.
    double scaleUpFactor = 1;

    /// In units, like everything below.
    double maxWidth = 0;
    double maxHeight = 0;
    double popUpWidth = 0;
    double layoutsWidth = 0;
    /// The margin that clears a notch.
    double topOffset = 0;
};

namespace ScreenSizer {

[[nodiscard]] ScreenMetrics Measure(double scaledWidth, double scaledHeight, const DeviceProfile& profile);

/// The same screen in units, drawn at another size of its shape: the pixels to a unit change, and the
/// pictures' scale and folder follow the size. What was laid out for `metrics` stays where it is.
[[nodiscard]] ScreenMetrics Resize(const ScreenMetrics& metrics, double width, double height,
                                   const DeviceProfile& profile);

} // namespace ScreenSizer

namespace App {

[[nodiscard]] const ScreenMetrics& Metrics();

} // namespace App
} // namespace wickerlore
