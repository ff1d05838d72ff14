#pragma once

#include "baker/pictures/Bitmap.h"
#include "baker/pictures/Picture.h"
#include "baker/support/Files.h"

namespace baker {

/// Drawn pictures, filed by content, so that changing one region of an atlas redraws only that region.
class RenderCache {
public:
    RenderCache(fs::path folder, std::string revision);

    /// Draws the picture unless it is on file.
    void Render(const Picture& picture) const;

    [[nodiscard]] bool Has(const Picture& picture) const;

    /// A picture that has been rendered, at 1, 2 or 4 pixels to a unit.
    [[nodiscard]] Bitmap Load(const Picture& picture, int scale) const;

    void KeepOnly(const std::vector<Picture>& pictures) const;

private:
    [[nodiscard]] fs::path FileOf(const Picture& picture) const;

    fs::path _folder;
    std::string _revision;
};

} // namespace baker
