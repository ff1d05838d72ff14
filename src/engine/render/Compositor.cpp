#include "engine/render/Compositor.h"

#include "engine/display/DisplayObject.h"
#include "engine/filters/FilterChain.h"
#include "engine/render/FilterPasses.h"
#include "engine/render/Gpu.h"
#include "engine/render/Painter.h"

#include <cmath>

namespace engine {
namespace {

constexpr Rgba transparent{0, 0, 0, 0};
/// How much smaller the content of a reduced blur is drawn.
constexpr int drawnReduction = 2;
/// How far a picture may be stretched while its scale changes: shrunk to half, it reads every texel; grown,
/// it soon looks soft.
constexpr double minStretch = 0.5;
constexpr double maxStretch = 1.25;

bool DiffersOnlyInPosition(Matrix a, const Matrix& b) {
    a.tx = b.tx;
    a.ty = b.ty;
    return a == b;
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
    } else {
        wanted.lastAsked = toPixels;
        object._cache = std::make_shared<CachedPicture>(std::move(wanted));
        Compose(object, *object._cache);
    }
    return *object._cache;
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
    Painter(*this, content, cache.toPixels).DrawContent(object);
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
    cache.picture = DrawFiltered(content, area, filters);
    if (object._mask) {
        const Picture shape = _pool.Lend(area);
        _gpu.Draw(mask, shape, transparent);
        DrawPass({.shader = Shader::Copy, .blend = keepsInside ? Blend::KeepInside : Blend::KeepOutside},
                 shape, cache.picture);
    }
}

Picture Compositor::DrawFiltered(const DrawList& content, const Rect& area, const FilterPasses& filters) {
    const std::vector<DrawState>& passes = filters.passes;
    // The shared sheet cannot be drawn into while it is being read.
    const bool goesOnSheet = passes.empty() && !(_pool.Sheet() && content.Samples(_pool.Sheet()));
    Picture picture;
    if (const int reduction = filters.reduction; reduction > 1 && !passes.empty()) {
        // Half the size loses nothing that the passes would not blur away, and takes a quarter of the
        // drawing. Smaller still, the coarse grid would move edges, so the rest is averaged.
        const DrawList halved = content.Shrunk(area, drawnReduction);
        picture = _pool.Lend(halved.Viewport());
        _gpu.Draw(halved, picture, transparent);
        if (reduction > drawnReduction) {
            Picture smaller =
                _pool.Lend({0, 0, std::ceil(area.width / reduction), std::ceil(area.height / reduction)});
            DrawPass(ReductionPass(reduction / drawnReduction), picture, smaller);
            picture = std::move(smaller);
        }
    } else {
        picture = goesOnSheet ? _pool.LendShared(area) : _pool.Lend(area);
        _gpu.Draw(content, picture, transparent);
    }
    for (const DrawState& pass : passes) {
        const Rect& size = picture.area;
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
