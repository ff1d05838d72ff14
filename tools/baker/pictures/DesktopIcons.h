#pragma once

#include "baker/Job.h"
#include "baker/pictures/Picture.h"

namespace baker {

/// The window's icon, `images/icon`, for the desktop's menus and docks, laid out as the desktop's icon theme
/// keeps it: a PNG at each of the theme's sizes, `hicolor/<size>x<size>/apps/wickerlore.png`, and the plain
/// SVG, `hicolor/scalable/apps/wickerlore.svg`. No job when the pictures hold no icon.
[[nodiscard]] std::vector<Job> PlanDesktopIcons(const std::vector<Picture>& pictures);

} // namespace baker
