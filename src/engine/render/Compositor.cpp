#include "engine/render/Compositor.h"

#include "engine/display/DisplayObject.h"
#include "engine/filters/FilterChain.h"
#include "engine/render/FilterPasses.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr Rgba transparent{0, 0, 0, 0};
/// How much smaller the content of a reduced blur is drawn.
constexpr int drawnReduction = 2;
/// How far a picture may be stretched while its scale changes: shrunk to half, it reads every texel; grown,
/// it soon looks soft.
constexpr double minStretch = 0.5;
constexpr double maxStretch = 1.25;

/// The room that pictures kept for like objects may take, of it on the shared sheet, and for one of them.
constexpr double maxKeptBytes = 4 << 20;
constexpr double maxKeptOnSheet = 1 << 20;
constexpr double maxKeptPicture = 1 << 20;
/// Beyond this many quads, a mask is drawn on its own rather than checked for overlaps.
constexpr std::size_t maxTiles = 64;
/// Square pixels of overlap that rounding may leave between tiles that meet.
constexpr double overlapTolerance = 1e-3;

bool DiffersOnlyInPosition(Matrix a, const Matrix& b) {
    a.tx = b.tx;
    a.ty = b.ty;
    return a == b;
}

double Area(const Rect& rect) {
    return rect.width * rect.height;
}

/// What a picture holds: its place on the shared sheet, or the whole of its own texture.
double BytesOf(const Picture& picture) {
    const double texels =
        picture.place ? Area(picture.area) : double(picture.texture->Width()) * picture.texture->Height();
    return texels * GlTexture::bytesPerPixel;
}

/// Where an upright quad lies, if it is one.
std::optional<Rect> UprightBounds(const VertexQuad& quad) {
    const auto& [topLeft, topRight, bottomLeft, bottomRight] = quad;
    if (topLeft.y != topRight.y || bottomLeft.y != bottomRight.y || topLeft.x != bottomLeft.x ||
        topRight.x != bottomRight.x) {
        return std::nullopt;
    }
    const double left = std::min(topLeft.x, topRight.x);
    const double top = std::min(topLeft.y, bottomLeft.y);
    return Rect{left, top, std::max(topLeft.x, topRight.x) - left, std::max(topLeft.y, bottomLeft.y) - top};
}

/// Where the quads of a mask lie, if they tile a rectangle without overlapping: each pixel of it is then
/// drawn by exactly one of them, so the mask can act on a picture quad by quad. The rectangle comes last.
/// A quad that multiplies would leave nothing of the mask where it lies alone.
std::optional<std::vector<Rect>> TilesOf(const DrawList& mask) {
    std::vector<Rect> tiles;
    for (const DrawList::Batch& batch : mask.Batches()) {
        const Blend blend = batch.state.blend;
        if ((blend != Blend::Over && blend != Blend::Off) || batch.state.scissor ||
            tiles.size() + batch.quads.size() > maxTiles) {
            return std::nullopt;
        }
        for (const VertexQuad& quad : batch.quads) {
            const std::optional<Rect> tile = UprightBounds(quad);
            if (!tile) {
                return std::nullopt;
            }
            tiles.push_back(*tile);
        }
    }
    if (tiles.empty()) {
        return std::nullopt;
    }
    Rect whole = tiles.front();
    double covered = 0;
    for (auto tile = tiles.begin(); tile != tiles.end(); ++tile) {
        for (auto other = tiles.begin(); other != tile; ++other) {
            if (Area(tile->Intersection(*other)) > overlapTolerance) {
                return std::nullopt;
            }
        }
        whole = whole.Union(*tile);
        covered += Area(*tile);
    }
    if (Area(whole) - covered > overlapTolerance * static_cast<double>(tiles.size())) {
        return std::nullopt;
    }
    tiles.push_back(whole);
    return tiles;
}

} // namespace

const CachedPicture& Compositor::PictureOf(DisplayObject& object, const Matrix& toPixels,
                                           const Rect& viewport) {
    CachedPicture wanted = Wanted(object, toPixels, viewport);
    if (CanReuse(object, wanted) && !object._cache->isNote) {
        object._cache->lastAsked = toPixels;
    } else if (CanStretch(object, wanted)) {
        object._cache->lastAsked = toPixels;
        _stretched = true;
    } else if (const CachedPicture* like = Alike(object, wanted)) {
        CachedPicture shown = *like;
        shown.revision = wanted.revision;
        shown.lastAsked = toPixels;
        shown.viewport = wanted.viewport;
        object._cache = std::make_shared<CachedPicture>(std::move(shown));
    } else {
        // One drawn while its scale changes is drawn at a scale that is seldom asked for again.
        const bool isGrowing = object._cache && !DiffersOnlyInPosition(object._cache->lastAsked, toPixels);
        wanted.lastAsked = toPixels;
        object._cache = std::make_shared<CachedPicture>(std::move(wanted));
        Compose(object, *object._cache);
        if (!isGrowing) {
            Keep(object, *object._cache);
        }
    }
    return *object._cache;
}

const CachedPicture* Compositor::Alike(const DisplayObject& object, const CachedPicture& wanted) {
    // A likeness names what is drawn, not what filters make of it.
    if (!object._likeness || object._filters) {
        return nullptr;
    }
    const auto found = std::ranges::find_if(_kept, [&](const Kept& kept) {
        const CachedPicture& picture = kept.picture;
        return kept.likeness == *object._likeness && picture.context.lock() == wanted.context.lock() &&
               picture.maskTransform == wanted.maskTransform &&
               DiffersOnlyInPosition(picture.toPixels, wanted.toPixels);
    });
    if (found == _kept.end()) {
        return nullptr;
    }
    found->lastUsed = ++_uses;
    return &found->picture;
}

void Compositor::Keep(const DisplayObject& object, const CachedPicture& cache) {
    // A picture cut at the screen's edge holds only what showed of that one object.
    if (!object._likeness || object._filters || cache.isCropped || cache.isTinted || !cache.picture.texture ||
        BytesOf(cache.picture) > maxKeptPicture) {
        return;
    }
    _kept.push_back({.likeness = *object._likeness, .picture = cache, .lastUsed = ++_uses});
    // The oldest go first, until what is kept fits, and leaves most of the sheet to the pictures in use.
    for (;;) {
        double total = 0;
        double onSheet = 0;
        for (const Kept& kept : _kept) {
            total += BytesOf(kept.picture.picture);
            onSheet += kept.picture.picture.place ? BytesOf(kept.picture.picture) : 0;
        }
        if (total <= maxKeptBytes && onSheet <= maxKeptOnSheet) {
            return;
        }
        const bool sheetOnly = total <= maxKeptBytes;
        const auto oldest = std::ranges::min_element(_kept, {}, [&](const Kept& kept) {
            const bool spares = sheetOnly && !kept.picture.picture.place;
            return spares ? std::numeric_limits<std::uint64_t>::max() : kept.lastUsed;
        });
        _kept.erase(oldest);
    }
}

bool Compositor::CanStretch(const DisplayObject& object, const CachedPicture& wanted) const {
    const CachedPicture* cache = object._cache.get();
    if (!cache || cache->context.lock() != _gpu.Context() || cache->isCropped || !cache->picture.texture ||
        cache->revision != wanted.revision || cache->maskTransform != wanted.maskTransform) {
        return false;
    }
    const Matrix& was = cache->toPixels;
    const Matrix& now = wanted.toPixels;
    if (!was.IsUpright() || !now.IsUpright() || was.a == 0 || was.d == 0) {
        return false;
    }
    const double across = now.a / was.a;
    const double down = now.d / was.d;
    const bool stillChanging = !DiffersOnlyInPosition(cache->lastAsked, now);
    return stillChanging && std::abs(across - down) < 1e-6 && across >= minStretch && across <= maxStretch;
}

bool Compositor::IsSettled(DisplayObject& object, const Matrix& toPixels, const Rect& viewport) {
    CachedPicture wanted = Wanted(object, toPixels, viewport);
    if (CanReuse(object, wanted)) {
        return true;
    }
    wanted.isNote = true;
    object._cache = std::make_shared<CachedPicture>(std::move(wanted));
    return false;
}

CachedPicture Compositor::Wanted(const DisplayObject& object, const Matrix& toPixels,
                                 const Rect& viewport) const {
    return {.revision = object._revision,
            .toPixels = toPixels,
            .maskTransform = object._mask ? object.MaskTransform() : Matrix{},
            .viewport = viewport,
            .context = _gpu.Context()};
}

bool Compositor::CanReuse(const DisplayObject& object, const CachedPicture& wanted) const {
    const CachedPicture* cache = object._cache.get();
    if (!cache || cache->context.lock() != _gpu.Context()) {
        return false;
    }
    const bool sameContent = object.ShowsFrozenPicture() || (cache->revision == wanted.revision &&
                                                             cache->maskTransform == wanted.maskTransform);
    const bool sameView = cache->isCropped
                              ? cache->toPixels == wanted.toPixels && cache->viewport == wanted.viewport
                              : DiffersOnlyInPosition(cache->toPixels, wanted.toPixels);
    return sameContent && sameView;
}

void Compositor::Compose(DisplayObject& object, CachedPicture& cache) {
    DrawList content(cache.viewport);
    cache.isTinted = !object.TintsWholePicture();
    Painter(*this, content, cache.toPixels).DrawContent(object, cache.isTinted);
    DrawList mask(cache.viewport);
    if (object._mask) {
        Painter(*this, mask, cache.toPixels * cache.maskTransform).DrawInPlace(*object._mask);
    }

    const FilterPasses filters = object._filters ? PassesOf(*object._filters) : FilterPasses{};
    const bool keepsInside = object._mask && object._maskMode == MaskMode::Normal;
    Rect extent = keepsInside ? content.Bounds().Intersection(mask.Bounds()) : content.Bounds();
    if (!content.Batches().empty()) {
        extent = extent.Inflated(filters.margin.width, filters.margin.height).RoundedOut();
    }
    const Rect area = extent.Intersection(cache.viewport);
    cache.isCropped = content.IsCropped() || mask.IsCropped() || area != extent;
    cache.isOpaque = content.IsCovered() && !object._mask;
    if (area.IsEmpty()) {
        return;
    }

    cache.area = area;
    // A mask whose quads meet acts on the content as it is drawn after it, in the same pass.
    const auto tiles = object._mask && filters.passes.empty() ? TilesOf(mask) : std::nullopt;
    if (tiles) {
        AddMask(content, mask, *tiles, area, keepsInside);
    }
    cache.picture = DrawFiltered(content, area, filters);
    if (object._mask && !tiles) {
        const Picture shape = _pool.Lend(area);
        _gpu.Draw(mask, shape, transparent);
        DrawPass({.shader = Shader::Copy, .blend = keepsInside ? Blend::KeepInside : Blend::KeepOutside},
                 shape, cache.picture);
    }
}

void Compositor::AddMask(DrawList& content, const DrawList& mask, std::span<const Rect> tiles,
                         const Rect& area, bool keepsInside) {
    const Blend blend = keepsInside ? Blend::KeepInside : Blend::KeepOutside;
    auto tile = tiles.begin();
    for (const DrawList::Batch& batch : mask.Batches()) {
        DrawState state = batch.state;
        state.blend = blend;
        for (const VertexQuad& quad : batch.quads) {
            content.Add(state, quad, *tile++, batch.heldPage);
        }
    }
    if (!keepsInside) {
        return;
    }
    // What lies outside every tile is outside the mask.
    const Rect inside = tiles.back().Intersection(area);
    if (inside.IsEmpty()) {
        content.Add({.shader = Shader::Solid, .blend = Blend::Off}, UprightQuad(area, {}, {}), area);
        return;
    }
    const std::array outside{
        Rect{area.x, area.y, area.width, inside.y - area.y},
        Rect{area.x, inside.Bottom(), area.width, area.Bottom() - inside.Bottom()},
        Rect{area.x, inside.y, inside.x - area.x, inside.height},
        Rect{inside.Right(), inside.y, area.Right() - inside.Right(), inside.height},
    };
    for (const Rect& strip : outside) {
        if (!strip.IsEmpty()) {
            content.Add({.shader = Shader::Solid, .blend = Blend::Off}, UprightQuad(strip, {}, {}), strip);
        }
    }
}

Picture Compositor::DrawFiltered(const DrawList& content, const Rect& area, const FilterPasses& filters) {
    std::vector<DrawState> passes = filters.passes;
    // The shared sheet cannot be drawn into while it is being read.
    const bool goesOnSheet = passes.empty() && !(_pool.Sheet() && content.Samples(_pool.Sheet()));
    Picture picture;
    std::optional<Rect> smaller;
    if (const int reduction = filters.reduction; reduction > 1 && !passes.empty()) {
        // Half the size loses nothing that the passes would not blur away, and takes a quarter of the
        // drawing. Smaller still, the coarse grid would move edges, so the rest is averaged: by the first
        // blur as it reads, where it can.
        const DrawList halved = content.Shrunk(area, drawnReduction);
        picture = _pool.Lend(halved.Viewport());
        _gpu.Draw(halved, picture, transparent);
        if (reduction > drawnReduction) {
            smaller = Rect{0, 0, std::ceil(area.width / reduction), std::ceil(area.height / reduction)};
            if (reduction == 2 * drawnReduction && passes.front().shader == Shader::Blur) {
                passes.front() = HalvingBlurPass(passes.front());
            } else {
                passes.insert(passes.begin(), ReductionPass(reduction / drawnReduction));
            }
        }
    } else {
        picture = goesOnSheet ? _pool.LendShared(area) : _pool.Lend(area);
        _gpu.Draw(content, picture, transparent);
    }
    for (const DrawState& pass : passes) {
        const Rect size = std::exchange(smaller, std::nullopt).value_or(picture.area);
        Picture next = &pass == &passes.back() ? _pool.LendShared(size) : _pool.Lend(size);
        DrawPass(pass, picture, next);
        picture = std::move(next);
    }
    return picture;
}

void Compositor::DrawPass(DrawState pass, const Picture& source, const Picture& target) {
    SetPassSource(pass, *source.texture, source.Source());
    DrawList list(target.area);
    list.Add(pass, UprightQuad(target.area, source.Source(), opaqueWhite), target.area);
    _gpu.Draw(list, target, std::nullopt);
}

} // namespace engine
