#include "engine/render/DrawList.h"

#include <algorithm>

namespace engine {
namespace {

/// Beyond this many quads a batch is taken to fill its bounds, which keeps the search for overlaps short.
constexpr std::size_t maxQuadsSearched = 192;

} // namespace

VertexQuad UprightQuad(const Rect& destination, const Rect& source, VertexColor color) {
    const auto corner = [&](double x, double y, double u, double v) {
        return Vertex{static_cast<float>(x), static_cast<float>(y), static_cast<float>(u),
                      static_cast<float>(v), color};
    };
    return {corner(destination.x, destination.y, source.x, source.y),
            corner(destination.Right(), destination.y, source.Right(), source.y),
            corner(destination.x, destination.Bottom(), source.x, source.Bottom()),
            corner(destination.Right(), destination.Bottom(), source.Right(), source.Bottom())};
}

bool DrawList::Batch::Overlaps(const Rect& rect) const {
    return bounds.Intersects(rect) &&
           (quadBounds.size() > maxQuadsSearched ||
            std::ranges::any_of(quadBounds, [&](const Rect& quad) { return quad.Intersects(rect); }));
}

bool DrawList::Admits(const Rect& bounds) {
    if (bounds.IsEmpty()) {
        return false;
    }
    _cropped = _cropped || !_viewport.Encloses(bounds);
    return _viewport.Intersects(bounds);
}

void DrawList::Add(const DrawState& state, const VertexQuad& quad, const Rect& bounds,
                   const std::shared_ptr<TexturePage>& page) {
    Batch* batch = FindBatch(state, bounds);
    if (!batch) {
        batch = &_batches.emplace_back(Batch{.state = state, .heldPage = page, .bounds = bounds});
    }
    batch->quads.push_back(quad);
    batch->bounds = batch->bounds.Union(bounds);
    if (batch->quadBounds.size() <= maxQuadsSearched) {
        batch->quadBounds.push_back(bounds);
    }
}

/// A quad may join an earlier batch as long as it touches nothing that was drawn since.
DrawList::Batch* DrawList::FindBatch(const DrawState& state, const Rect& bounds) {
    // Latest first. The reversing view that the check proposes does not build with this standard library.
    // NOLINTNEXTLINE(modernize-loop-convert)
    for (auto batch = _batches.rbegin(); batch != _batches.rend(); ++batch) {
        if (batch->state == state) {
            return &*batch;
        }
        if (batch->Overlaps(bounds)) {
            break;
        }
    }
    return nullptr;
}

void DrawList::CoverViewport() {
    _batches.clear();
    _covered = true;
}

Rect DrawList::Bounds() const {
    Rect bounds = _batches.empty() ? Rect{} : _batches.front().bounds;
    for (const Batch& batch : _batches) {
        bounds = bounds.Union(batch.bounds);
    }
    return bounds;
}

bool DrawList::Samples(const GlTexture* picture) const {
    return std::ranges::any_of(_batches, [&](const Batch& batch) { return batch.state.picture == picture; });
}

} // namespace engine
