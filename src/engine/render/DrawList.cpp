#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The most rectangles that a batch's overlap test looks at. Past it they are merged, which keeps the test
/// short.
constexpr std::size_t maxRectsSearched = 192;
/// How much larger than its two parts a merged rectangle may be. The glyphs of one line and the gaps between
/// them make one rectangle, while two lines, or two things far apart, stay two.
constexpr double maxMergedGrowth = 1.5;

double Area(const Rect& rect) {
    return rect.width * rect.height;
}

bool MergeCheaply(const Rect& a, const Rect& b) {
    return Area(a.Union(b)) <= (Area(a) + Area(b)) * maxMergedGrowth;
}

/// Merges neighbours that lie in one line, and then pairs of neighbours until at most half the limit remain.
/// Each result covers what its parts did, so the overlap test stays safe and only becomes coarser.
void Coalesce(std::vector<Rect>& rects) {
    std::size_t last = 0;
    for (std::size_t next = 1; next < rects.size(); ++next) {
        if (MergeCheaply(rects[last], rects[next])) {
            rects[last] = rects[last].Union(rects[next]);
        } else {
            rects[++last] = rects[next];
        }
    }
    rects.resize(last + 1);
    while (rects.size() > maxRectsSearched / 2) {
        for (std::size_t pair = 0; 2 * pair < rects.size(); ++pair) {
            const std::size_t first = 2 * pair;
            rects[pair] = first + 1 < rects.size() ? rects[first].Union(rects[first + 1]) : rects[first];
        }
        rects.resize((rects.size() + 1) / 2);
    }
}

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
           std::ranges::any_of(covered, [&](const Rect& part) { return part.Intersects(rect); });
}

void DrawList::Batch::Cover(const Rect& rect) {
    bounds = covered.empty() ? rect : bounds.Union(rect);
    covered.push_back(rect);
    if (covered.size() > maxRectsSearched) {
        Coalesce(covered);
    }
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
        batch = &_batches.emplace_back(Batch{.state = state, .heldPage = page});
    }
    batch->quads.push_back(quad);
    batch->Cover(bounds);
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

bool DrawList::Darken(double keep) {
    const auto darkensItself = [](const Batch& batch) {
        return batch.state.blend == Blend::Over || batch.state.blend == Blend::Off;
    };
    // What multiplies or masks what lies beneath is darkened with it.
    if (!(_groundIsOpaque || _covered) || std::ranges::any_of(_batches, [&](const Batch& batch) {
            return darkensItself(batch) && IsFilterPass(batch.state.shader);
        })) {
        return false;
    }
    const auto dim = [keep](VertexColor& color) {
        for (std::size_t channel = 0; channel < 3; ++channel) {
            color.at(channel) = static_cast<std::uint8_t>(std::lround(color.at(channel) * keep));
        }
    };
    for (Batch& batch : _batches) {
        if (!darkensItself(batch)) {
            continue;
        }
        if (batch.state.shader == Shader::Copy) {
            batch.state.shader = Shader::Tinted;
        }
        for (VertexQuad& quad : batch.quads) {
            for (Vertex& corner : quad) {
                dim(corner.color);
                dim(corner.glyph.outline);
                dim(corner.glyph.before);
            }
        }
    }
    _groundLight *= keep;
    return true;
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

DrawList DrawList::Shrunk(const Rect& area, double reduction) const {
    const auto shrink = [&](const Rect& rect) {
        return Rect{(rect.x - area.x) / reduction, (rect.y - area.y) / reduction, rect.width / reduction,
                    rect.height / reduction};
    };
    DrawList result({0, 0, std::ceil(area.width / reduction), std::ceil(area.height / reduction)});
    result._covered = _covered;
    result._cropped = _cropped;
    result._batches = _batches;
    for (Batch& batch : result._batches) {
        if (batch.state.scissor) {
            batch.state.scissor = shrink(*batch.state.scissor).RoundedOut();
        }
        for (VertexQuad& quad : batch.quads) {
            for (Vertex& corner : quad) {
                corner.x = static_cast<float>((corner.x - area.x) / reduction);
                corner.y = static_cast<float>((corner.y - area.y) / reduction);
            }
        }
        std::ranges::transform(batch.covered, batch.covered.begin(), shrink);
        batch.bounds = shrink(batch.bounds);
    }
    return result;
}

} // namespace engine
