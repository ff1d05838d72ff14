#pragma once

#include "engine/render/PicturePool.h"

#include <utility>

namespace engine {

class DisplayObject;
class DrawList;
class Gpu;
struct DrawState;
struct FilterPasses;

/// The off-screen picture of a masked or filtered object, and what it was drawn from.
struct CachedPicture {
    /// Without a texture when nothing of the object shows.
    Picture picture;
    /// Where the picture lies, in screen pixels. A reduced picture has fewer texels than that.
    Rect area;
    bool isOpaque = false;
    /// A picture cut off at the viewport's edge cannot be moved and used again.
    bool isCropped = false;

    /// Only notes how the object was last drawn, by an object that gets a picture once it stops changing.
    bool isNote = false;

    std::uint64_t revision = 0;
    Matrix toPixels;
    /// The latest that the picture was asked for. While it keeps changing in scale alone, as an object that
    /// grows into view does, the picture is stretched rather than drawn again.
    Matrix lastAsked;
    Matrix maskTransform;
    Rect viewport;
    std::weak_ptr<GlContext> context;
};

/// Draws objects through their masks and filters, and keeps each result until it would come out differently.
class Compositor {
public:
    Compositor(Gpu& gpu, PicturePool& pool) : _gpu(gpu), _pool(pool) {}

    /// `toPixels` must put the object's origin on a whole pixel. The picture may have been drawn elsewhere;
    /// its own `toPixels` tells by how much to move it.
    [[nodiscard]] const CachedPicture& PictureOf(DisplayObject& object, const Matrix& toPixels,
                                                 const Rect& viewport);
    /// Whether a picture was shown stretched since the last call: once its scale settles it is drawn again,
    /// which takes another frame.
    [[nodiscard]] bool TakeStretched() { return std::exchange(_stretched, false); }

    /// Whether the object would be drawn as at its last drawing by `IsSettled`; if not, notes how it is now.
    [[nodiscard]] bool IsSettled(DisplayObject& object, const Matrix& toPixels, const Rect& viewport);

private:
    [[nodiscard]] CachedPicture Wanted(const DisplayObject& object, const Matrix& toPixels,
                                       const Rect& viewport) const;
    [[nodiscard]] bool CanReuse(const DisplayObject& object, const CachedPicture& wanted) const;
    [[nodiscard]] bool CanStretch(const DisplayObject& object, const CachedPicture& wanted) const;
    void Compose(DisplayObject& object, CachedPicture& cache);
    [[nodiscard]] Picture DrawFiltered(const DrawList& content, const Rect& area,
                                       const FilterPasses& filters);
    void DrawPass(DrawState pass, const Picture& source, const Picture& target);

    Gpu& _gpu;
    PicturePool& _pool;
    bool _stretched = false;
};

} // namespace engine
