/*
 * Plans one job that draws the icon picture at every desktop size and adds its SVG. The drawing
 * waits until the job's make is called; planning only finds the picture and computes the
 * fingerprint.
 */
#include "baker/pictures/DesktopIcons.h"

#include "baker/pictures/Rasteriser.h"
#include "baker/support/Files.h"
#include "baker/support/Problems.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace baker {

namespace {

constexpr std::string_view iconName = "icon";
constexpr std::array sizes{16, 24, 32, 48, 64, 128, 256, 512};

std::vector<Output> MakeIcons(const Picture& icon) {
    const Bitmap whole = Rasterise(icon.svg, 1);
    if (whole.Width() != whole.Height()) {
        Fail("is {}x{} units, where a desktop icon must be square", whole.Width(), whole.Height());
    }
    std::vector<Output> outputs{{"hicolor/scalable/apps/wickerlore.svg", icon.svg}};
    for (const int size : sizes) {
        // Each size is drawn from the vector, so that the small ones stay sharp.
        const double scale = static_cast<double>(size) / whole.Width();
        // For an icon of 64 units the scales run from 0.25 for 16 pixels to 8 for 512.
        outputs.push_back(
            {fmt::format("hicolor/{0}x{0}/apps/wickerlore.png", size), Rasterise(icon.svg, scale).ToPng()});
    }
    return outputs;
}

} // namespace

std::vector<Job> PlanDesktopIcons(const std::vector<Picture>& pictures) {
    const auto icon = std::ranges::find_if(
        pictures, [](const Picture& picture) { return picture.name == iconName && picture.atlas.empty(); });
    if (icon == pictures.end()) {
        return {};
    }
    // The job keeps this pointer, so the vector of pictures must stay alive and unmoved until make
    // has run.
    const Picture* picture = &*icon;
    // The size list goes into the digest, so changing it changes the fingerprint too.
    return {{.source = picture->source + ": desktop icons",
             .fingerprint = Digest(fmt::format("{} {}", fmt::join(sizes, " "), picture->digest)),
             .make = [picture] { return MakeIcons(*picture); }}};
}

} // namespace baker
