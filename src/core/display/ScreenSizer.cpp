/*
 * Works out from a screen's size in pixels how many pixels make a unit, how many units fit on the
 * screen and which set of pictures suits it. Measure does the whole calculation; Resize runs it
 * for a new size but takes over only the results that depend on pixels.
 */
#include "core/display/ScreenSizer.h"

#include "core/DeviceInfo.h"
#include "model/Settings.h"
#include "utils/Arrays.h"

namespace wickerlore::ScreenSizer {
namespace {

constexpr double popUpShare = 0.9;
constexpr double layoutsShare = 0.95;
constexpr double notchShare = 0.05;
constexpr std::string_view notchedModels[] = {"iPhone X", "iPhone XR", "iPhone XS", "iPhone XS Max"};

} // namespace

ScreenMetrics Measure(double scaledWidth, double scaledHeight, const DeviceProfile& profile) {
    ScreenMetrics metrics{.scaledWidth = scaledWidth, .scaledHeight = scaledHeight};

    // One side at or below twice the design size is enough for the smaller pictures; the larger
    // ones need both sides above it.
    const bool isSmall = scaledWidth <= 2 * App::baseWidth || scaledHeight <= 2 * App::baseHeight;
    metrics.contentScale = isSmall ? 2 : 4;
    metrics.contentFolder = "x" + std::to_string(metrics.contentScale);

    metrics.widthDifference = scaledWidth / App::baseScaleFactor / App::baseWidth;
    metrics.heightDifference = scaledHeight / App::baseScaleFactor / App::baseHeight;
    // The shorter side sets the scale; on a square screen it is the height.
    metrics.scaleUpFactor = scaledWidth < scaledHeight ? metrics.widthDifference : metrics.heightDifference;

    // On the side that set the scale the factors cancel out and the design size remains. With a
    // base of 100 by 200, a base scale of 1 and a screen of 200 by 500, the scale is 2 and the
    // screen measures 100 by 250 units.
    metrics.maxWidth = App::baseWidth * metrics.widthDifference / metrics.scaleUpFactor;
    metrics.maxHeight = App::baseHeight * metrics.heightDifference / metrics.scaleUpFactor;
    metrics.popUpWidth = popUpShare * metrics.maxWidth;
    metrics.layoutsWidth = layoutsShare * metrics.maxWidth;
    metrics.topOffset = Arrays::in_array(profile.name, notchedModels) ? notchShare * App::baseHeight : 0;
    return metrics;
}

ScreenMetrics Resize(const ScreenMetrics& metrics, double width, double height,
                     const DeviceProfile& profile) {
    const ScreenMetrics measured = Measure(width, height, profile);
    // The copy keeps the sizes in units. A new field that depends on the pixels needs its own line
    // below.
    ScreenMetrics resized = metrics;
    resized.widthDifference = measured.widthDifference;
    resized.heightDifference = measured.heightDifference;
    resized.scaleUpFactor = measured.scaleUpFactor;
    resized.contentScale = measured.contentScale;
    resized.contentFolder = measured.contentFolder;
    return resized;
}

} // namespace wickerlore::ScreenSizer
