#pragma once

#include "engine/render/Picture.h"

#include <optional>

namespace engine {

/// Lends off-screen pictures, and takes each back when its last copy is dropped.
class PicturePool {
public:
    explicit PicturePool(std::shared_ptr<GlContext> context) : _context(std::move(context)) {}

    /// A picture with a texture to itself.
    [[nodiscard]] Picture Lend(const Rect& area);
    /// A place on the shared sheet, if the picture is small and there is room: pictures there are drawn in
    /// one call. Otherwise like `Lend`.
    [[nodiscard]] Picture LendShared(const Rect& area);
    [[nodiscard]] const GlTexture* Sheet() const { return _sheet.get(); }

    /// Frees the textures that have lain unused for a while.
    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<GlTexture> texture;
        int idleFrames = 0;

        [[nodiscard]] bool IsFree() const { return texture.use_count() == 1; }
    };

    /// A row of the sheet, with its places from left to right.
    struct Shelf {
        double top;
        double height;
        std::vector<std::shared_ptr<const Rect>> places;

        [[nodiscard]] std::shared_ptr<const Rect> Reserve(double width);
    };

    [[nodiscard]] std::shared_ptr<const Rect> ReservePlace(Size size);

    std::shared_ptr<GlContext> _context;
    std::vector<Entry> _entries;
    std::shared_ptr<GlTexture> _sheet;
    std::vector<Shelf> _shelves;
};

} // namespace engine
