#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/render/PicturePool.h"

#include <span>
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
    /// Whether the object's own colour is in the picture; otherwise it tints the picture where it is drawn.
    bool isTinted = false;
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

    /// Forgets the pictures kept for like objects, after the textures that they show took other pixels.
    void ForgetLikenesses() { _kept.clear(); }

private:
    /// A picture that objects alike in `likeness` can show, kept a while after the last of them is gone, for
    /// the next: a pop-up opened again composes none of its buttons.
    struct Kept {
        Likeness likeness;
        CachedPicture picture;
        std::uint64_t lastUsed = 0;
    };

    /// The picture kept for a like object, at the same scale.
    [[nodiscard]] const CachedPicture* Alike(const DisplayObject& object, const CachedPicture& wanted);
    void Keep(const DisplayObject& object, const CachedPicture& cache);

    [[nodiscard]] CachedPicture Wanted(const DisplayObject& object, const Matrix& toPixels,
                                       const Rect& viewport) const;
    [[nodiscard]] bool CanReuse(const DisplayObject& object, const CachedPicture& wanted) const;
    [[nodiscard]] bool CanStretch(const DisplayObject& object, const CachedPicture& wanted) const;
    void Compose(DisplayObject& object, CachedPicture& cache);
    /// Makes the content masked as it is drawn: `tiles` are where the mask's quads lie, and the rectangle
    /// that they tile.
    static void AddMask(DrawList& content, const DrawList& mask, std::span<const Rect> tiles,
                        const Rect& area, bool keepsInside);
    [[nodiscard]] Picture DrawFiltered(const DrawList& content, const Rect& area,
                                       const FilterPasses& filters);
    void DrawPass(DrawState pass, const Picture& source, const Picture& target);

    Gpu& _gpu;
    PicturePool& _pool;
    bool _stretched = false;
    std::vector<Kept> _kept;
    std::uint64_t _uses = 0;
};

} // namespace engine
