/*
 * Turns a tree of display objects into quads in target pixels on a `DrawList`. `DrawChild` folds a
 * child's matrix, alpha and blend mode into `_state`, and `DrawInPlace` then either draws the
 * content straight into the list or places a picture kept by the compositor. Shapes and textures
 * reach the list through `AddUpright`, which cuts a quad to the clip, or `AddScissored`, which
 * leaves the cutting to a scissor. Clip, tint, recolouring and blend mode travel in `_state`, and
 * changes to it last until the enclosing `DrawChild` restores it.
 */
#include "engine/render/Painter.h"

#include "engine/display/Quad.h"
#include "engine/filters/FilterChain.h"
#include "engine/render/Compositor.h"
#include "engine/textures/TexturePage.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const std::shared_ptr<TexturePage> noPage;

/// Plain filtering reads every texel as long as there are no more than two to a pixel.
constexpr double maxTexelsPerPixel = 2.05;
/// Below this many pixels, sharing a batch is worth more than saving the blend.
constexpr double minUnblendedArea = 128 * 128;
/// How many pixels a polygon's edge takes to fade out.
constexpr double fringeWidth = 1;

Vertex VertexAt(Point position, Point source, VertexColor color) {
    return {static_cast<float>(position.x), static_cast<float>(position.y), static_cast<float>(source.x),
            static_cast<float>(source.y), color};
}

/// Where `part` of `from` lands when all of `from` is stretched over `to`.
Rect MapPart(const Rect& part, const Rect& from, const Rect& to) {
    // Neither side of `from` may be zero. A negative side is fine, and mirrors the result.
    const double across = to.width / from.width;
    const double down = to.height / from.height;
    return {to.x + (part.x - from.x) * across, to.y + (part.y - from.y) * down, part.width * across,
            part.height * down};
}

bool IsMinified(const Matrix& matrix, const TexturedQuad& quad) {
    // Areas are compared, hence the limit squared, about 4.2 texels to a pixel. A source of 100 by
    // 100 drawn at 40 by 40 has 10000 texels against 6724 and counts as minified; at 50 by 50 the
    // limit is 10506 and it does not.
    const double pixels = std::abs(matrix.Determinant()) * quad.destination.width * quad.destination.height;
    return quad.source.width * quad.source.height > pixels * maxTexelsPerPixel * maxTexelsPerPixel;
}

Rgba Recolored(const Rgba& color, const ColorMatrix& matrix) {
    const auto row = [&](std::size_t first) {
        // Each row holds three factors and an offset. They apply to colour that is not yet
        // premultiplied.
        return matrix[first] * color.red + matrix[first + 1] * color.green + matrix[first + 2] * color.blue +
               matrix[first + 3];
    };
    return {row(0), row(4), row(8), color.alpha};
}

Rect BoundsOf(std::span<const Point> points) {
    // Starts from the first point, so there must be one. An empty rectangle at the origin could
    // draw the bounds towards it.
    Rect bounds{points.front().x, points.front().y, 0, 0};
    for (const Point point : points) {
        bounds = bounds.Union({point.x, point.y, 0, 0});
    }
    return bounds;
}

/// Positive for a polygon that runs clockwise on the screen.
double TwiceSignedArea(std::span<const Point> corners) {
    double area = 0;
    // Starting from the last corner closes the outline. A unit square run clockwise gives 2.
    Point from = corners.back();
    for (const Point to : corners) {
        area += from.x * to.y - to.x * from.y;
        from = to;
    }
    return area;
}

} // namespace

Painter::Painter(Compositor& compositor, DrawList& list, const Matrix& toPixels)
    : _compositor(compositor), _list(list), _state{.matrix = toPixels} {}

double Painter::PixelScale() const {
    // The mean scale of both directions: 2 across and 8 down give 4. A mirrored matrix has a
    // negative determinant, hence the absolute value.
    return std::sqrt(std::abs(_state.matrix.Determinant()));
}

void Painter::SnapToPixels() {
    // Halves go up on both sides of zero, so -1.5 becomes -1, where `std::round` would give -2. An
    // object moving across zero thus keeps an even step.
    _state.matrix.tx = std::floor(_state.matrix.tx + 0.5);
    _state.matrix.ty = std::floor(_state.matrix.ty + 0.5);
}

void Painter::FillRect(const Rect& rect, const Rgba& color) {
    if (_state.matrix.IsUpright()) {
        // `isOpaque` speaks for the source alone; `AddUpright` still looks at the alpha of the
        // colour.
        AddUpright({.page = noPage, .isOpaque = true}, _state.matrix, {.destination = rect, .color = color});
    } else {
        const std::array<Point, 4> corners{{{rect.x, rect.y},
                                            {rect.Right(), rect.y},
                                            {rect.Right(), rect.Bottom()},
                                            {rect.x, rect.Bottom()}}};
        FillPolygon(corners, color);
    }
}

// Fills a fan of triangles from the first corner, so that corner must see the whole shape, as in
// any convex polygon. Along each edge a strip fades to nothing, which smooths the outline without
// multisampling.
void Painter::FillPolygon(std::span<const Point> corners, const Rgba& color) {
    std::vector<Point> points;
    for (const Point corner : corners) {
        points.push_back(_state.matrix.Apply(corner));
    }
    const double area = points.size() < 3 ? 0 : TwiceSignedArea(points);
    // Leaves out shapes of less than half a pixel, and anything with fewer than three corners,
    // whose area was set to 0 above.
    if (std::abs(area) < fringeWidth) {
        return;
    }
    const Source source{noPage};
    const DrawState state = StateFor(source, _state.matrix, {});
    const Rect bounds = BoundsOf(points).Inflated(fringeWidth, fringeWidth);
    const auto solid = [full = ColorFor(source, color)](Point point) { return VertexAt(point, {}, full); };
    const auto clear = [](Point point) { return VertexAt(point, {}, {}); };
    for (std::size_t index = 0; index < points.size(); ++index) {
        const Point from = points[index];
        const Point to = points[(index + 1) % points.size()];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        if (length > 0) {
            // The edge turned by a right angle and brought to the fringe's width. A clockwise top
            // edge from (0, 0) to (10, 0) gives (0, -1), which points up and out; for the other
            // direction the area's sign turns it round.
            const Point out =
                Point{to.y - from.y, from.x - to.x} * (std::copysign(fringeWidth, area) / length);
            // Repeating the last corner leaves the quad's second triangle empty, so it draws just
            // one.
            AddScissored(state, {solid(points[0]), solid(from), solid(to), solid(to)}, bounds, source);
            AddScissored(state, {solid(from), solid(to), clear(from + out), clear(to + out)}, bounds, source);
        }
    }
}

void Painter::DrawTexture(const Texture& texture, const Rect& destination, const Rgba& color) {
    // Only `Content` has texels in the page, at `Region`, so the destination shrinks to match. For
    // a texture 100 wide with content from 10 to 90, drawn 200 wide at 0, the quad starts at 20
    // and is 160 wide.
    const Rect content = MapPart(texture.Content(), {0, 0, texture.Width(), texture.Height()}, destination);
    AddQuad({.page = texture.Page(), .isOpaque = texture.Page()->IsOpaque()}, _state.matrix,
            {content, texture.Region(), color});
}

void Painter::DrawTexturePart(const Texture& texture, const Rect& part, const Rect& destination) {
    // The part is first cut to the content, then mapped twice: to its share of the destination,
    // and to its texels in the page.
    if (const Rect shown = part.Intersection(texture.Content()); !shown.IsEmpty()) {
        AddQuad({texture.Page()}, _state.matrix,
                {MapPart(shown, part, destination), MapPart(shown, texture.Content(), texture.Region()), {}});
    }
}

void Painter::DrawParticle(const Texture& texture, const Matrix& placement, const Rgba& color) {
    // `isSoft` keeps the particle on the plain shader however small it gets.
    AddQuad({.page = texture.Page(), .isSoft = true}, _state.matrix * placement,
            {texture.Content(), texture.Region(), color});
}

void Painter::DrawQuads(const std::shared_ptr<TexturePage>& page, std::span<const TexturedQuad> quads) {
    for (const TexturedQuad& quad : quads) {
        AddQuad({page}, _state.matrix, quad);
    }
}

void Painter::DrawChild(DisplayObject& child) {
    if (!child.IsShown() || child.IsMask()) {
        return;
    }
    // A copy of everything, so that whatever the child does to the matrix, tint, clip or
    // recolouring ends with it.
    const State outer = _state;
    _state.matrix = outer.matrix * child.Transform();
    _state.color.alpha *= child._alpha;
    if (child._blendMode != BlendMode::Inherit) {
        _state.blendMode = child._blendMode;
    }
    if (child._blendMode == BlendMode::Multiply) {
        // What it darkens already carries the group's tint, which must not apply twice.
        _state.color = {1, 1, 1, _state.color.alpha};
    }
    DrawInPlace(child);
    _state = outer;
}

void Painter::DrawInPlace(DisplayObject& object) {
    // Drawn from a picture once it looks as it did at its last drawing: one that changes on every frame
    // would cost a picture each time.
    if (!object._filters && !object._mask && object.IsComposedOnce(PixelScale())) {
        // Done for both branches, so the object does not shift by part of a pixel when it changes
        // from drawn content to its picture.
        SnapToPixels();
        if (_compositor.IsSettled(object, _state.matrix, _list.Viewport())) {
            DrawCached(object);
        } else {
            DrawContent(object);
        }
    } else if (ApplyEffectsDirectly(object)) {
        // The effects no longer need a picture, so the object lets go of the one it may have.
        object._cache.reset();
        DrawContent(object);
    } else {
        DrawCached(object);
    }
}

// Without `withOwnColor` the object's colour is left out, to be applied later, as `DrawCached`
// does for a picture that is not tinted.
void Painter::DrawContent(DisplayObject& object, bool withOwnColor) {
    if (withOwnColor && object._color != white) {
        _state.color = _state.color * Rgba::From(object._color);
    }
    if (object._clipRect) {
        ClipTo(_state.matrix.BoundsOf(*object._clipRect));
    }
    // No clip at all means that everything shows, while an empty one means that nothing can.
    if (!_state.clip || !_state.clip->IsEmpty()) {
        object.Draw(*this);
    }
}

// Tries to express the filter and mask through `_state` alone. On true the state has been changed
// and the content can be drawn; on false it is untouched and the object needs a picture.
bool Painter::ApplyEffectsDirectly(const DisplayObject& object) {
    const ColorMatrixFilter* recolor = nullptr;
    if (const FilterChain* chain = object._filters.get(); chain && !chain->Filters().empty()) {
        const Filter& first = *chain->Filters().front();
        // The state holds one matrix, so a recolouring inside another is refused here and goes
        // through a picture.
        recolor = _state.colorMatrix ? nullptr : dynamic_cast<const ColorMatrixFilter*>(&first);
        // A plain `Filter` only asks for the object to be composed as one. At full alpha that
        // looks the same as drawing it directly; at less, overlapping parts would show through one
        // another.
        const bool changesNothing = typeid(first) == typeid(Filter) && _state.color.alpha == 1;
        if (chain->Filters().size() > 1 || chain->IsFrozen() || !(recolor || changesNothing)) {
            return false;
        }
    }
    if (object._mask) {
        const Matrix maskToPixels = _state.matrix * object.MaskTransform();
        // Only an upright quad masks exactly what a clip rectangle cuts.
        if (object._maskMode != MaskMode::Normal || !maskToPixels.IsUpright() ||
            !dynamic_cast<const Quad*>(object._mask.get())) {
            return false;
        }
        ClipTo(maskToPixels.BoundsOf(object._mask->LocalBounds()));
    }
    // Set after the last return of false. Otherwise a picture that already holds the filter would
    // be recoloured a second time when placed.
    if (recolor) {
        _state.colorMatrix = recolor->GetMatrix();
    }
    return true;
}

void Painter::DrawCached(DisplayObject& object) {
    SnapToPixels();
    const CachedPicture& cache = _compositor.PictureOf(object, _state.matrix, _list.Viewport());
    if (cache.isCropped) {
        _list.MarkCropped();
    }
    if (const Picture& picture = cache.picture; picture.texture) {
        // The picture may have been drawn elsewhere, and while its scale changes, at another scale.
        const Matrix& now = _state.matrix;
        const Matrix& was = cache.toPixels;
        const double across = now.a / was.a;
        const double down = now.d / was.d;
        // Moves the picture's area from the old matrix to the new. With the old origin at 100, the
        // area at 90 and the scale doubled, a new origin of 300 puts it at 300 - 10 * 2 = 280.
        const Rect placed{now.tx + (cache.area.x - was.tx) * across, now.ty + (cache.area.y - was.ty) * down,
                          cache.area.width * across, cache.area.height * down};
        Rect source = picture.Source();
        if (source.width != placed.width || source.height != placed.height) {
            // Stretched, the outer texels would be blended with whatever lies beside the picture.
            source = source.Inflated(-0.5, -0.5);
        }
        Rgba tint = cache.isTinted ? Rgba{} : Rgba::From(object._color);
        const std::optional<ColorMatrix> outer = _state.colorMatrix;
        if (_state.colorMatrix) {
            // The tint comes before the recolouring, as it would inside the picture.
            const std::array channels{tint.red, tint.green, tint.blue};
            // Scaling a column by its channel's tint equals tinting the colour before the matrix.
            // The offsets in the fourth column do not depend on the colour and stay.
            for (std::size_t row = 0; row < 3; ++row) {
                for (std::size_t column = 0; column < channels.size(); ++column) {
                    _state.colorMatrix->at(row * 4 + column) *= static_cast<float>(channels.at(column));
                }
            }
            tint = {};
        }
        // `placed` is already in pixels, so the matrix here is the identity.
        AddUpright({noPage, picture.texture.get(), cache.isOpaque}, {}, {placed, source, tint});
        _state.colorMatrix = outer;
    }
}

void Painter::ClipTo(const Rect& pixels) {
    // Clips only ever shrink, and lie on whole pixels, so that a cut quad and a scissor end at the
    // same edge.
    _state.clip = _state.clip ? _state.clip->Intersection(pixels.Rounded()) : pixels.Rounded();
}

void Painter::AddQuad(const Source& source, const Matrix& matrix, const TexturedQuad& quad) {
    if (matrix.IsUpright()) {
        AddUpright(source, matrix, quad);
    } else {
        AddTurned(source, matrix, quad);
    }
}

void Painter::AddUpright(const Source& source, const Matrix& matrix, const TexturedQuad& quad) {
    const Rect bounds = matrix.BoundsOf(quad.destination);
    // The quad itself is cut, which needs no scissor in the state, so neighbours under different
    // clips can still share a batch.
    const Rect shown = _state.clip ? bounds.Intersection(*_state.clip) : bounds;
    if (!_list.Admits(shown)) {
        return;
    }
    // A mirrored quad has a negative size here, which mirrors its source too.
    const Point origin = matrix.Apply({quad.destination.x, quad.destination.y});
    const Rect placed{origin.x, origin.y, quad.destination.width * matrix.a,
                      quad.destination.height * matrix.d};
    const VertexColor color = ColorFor(source, quad.color);

    DrawState state = StateFor(source, matrix, quad);
    // A black veil over everything, such as the shade behind a pop-up, darkens what lies beneath rather than
    // blending over every pixel once more.
    const bool isVeil = state.shader == Shader::Solid && state.blend == Blend::Over &&
                        _state.blendMode != BlendMode::None && color[0] == 0 && color[1] == 0 &&
                        color[2] == 0 && color[3] < opaqueWhite[3] &&
                        shown.Rounded().Encloses(_list.Viewport());
    // Black at alpha 51 leaves 1 - 51 / 255 = 0.8 of the light. If the list declines, the veil is
    // drawn like any other quad.
    if (isVeil && _list.Darken(1 - color[3] / 255.0)) {
        return;
    }
    // Additive colours carry alpha 0 and so never pass this test.
    const bool hidesGround = color[3] == opaqueWhite[3] && state.blend == Blend::Over &&
                             (source.isOpaque || _state.blendMode == BlendMode::None);
    const bool coversViewport = hidesGround && shown.Rounded().Encloses(_list.Viewport());
    if (coversViewport) {
        _list.CoverViewport();
    }
    // `BlendMode::None` has to replace what lies beneath, transparent texels included, so it drops
    // blending at any size; other quads do so only when large or covering the viewport.
    if (coversViewport || (hidesGround && (_state.blendMode == BlendMode::None ||
                                           shown.width * shown.height >= minUnblendedArea))) {
        state.blend = Blend::Off;
        state.shader = state.shader == Shader::Tinted && color == opaqueWhite ? Shader::Copy : state.shader;
    }
    // Covering was judged on rounded edges. A quad that starts at 0.3 would leave a thin strip
    // where the ground is no longer cleared, so it is drawn over the exact viewport.
    const Rect drawn = coversViewport ? _list.Viewport() : shown;
    // Works for mirrored quads too. One placed at 100 with width -50 shows from 50 to 100; with a
    // source from 0 to 50, its left edge samples 50 and its width becomes -50, so the texels run
    // backwards.
    VertexQuad corners = UprightQuad(drawn, MapPart(drawn, placed, quad.source), color);
    AddGlyphAttributes(source, quad, corners);
    _list.Add(state, corners, drawn, source.page);
}

void Painter::AddTurned(const Source& source, const Matrix& matrix, const TexturedQuad& quad) {
    const Rect& to = quad.destination;
    const Rect& from = quad.source;
    const VertexColor color = ColorFor(source, quad.color);
    // The corner order is the one that the index buffer in `Gpu` expects.
    VertexQuad corners{
        VertexAt(matrix.Apply({to.x, to.y}), {from.x, from.y}, color),
        VertexAt(matrix.Apply({to.Right(), to.y}), {from.Right(), from.y}, color),
        VertexAt(matrix.Apply({to.x, to.Bottom()}), {from.x, from.Bottom()}, color),
        VertexAt(matrix.Apply({to.Right(), to.Bottom()}), {from.Right(), from.Bottom()}, color)};
    AddGlyphAttributes(source, quad, corners);
    AddScissored(StateFor(source, matrix, quad), corners, matrix.BoundsOf(to), source);
}

void Painter::AddScissored(DrawState state, const VertexQuad& quad, const Rect& bounds,
                           const Source& source) {
    // A turned quad cannot be cut to a smaller rectangle. The scissor is set only where the clip
    // really cuts, because it is part of the state and would part the quad from its batch.
    if (_state.clip && !_state.clip->Encloses(bounds)) {
        state.scissor = _state.clip;
    }
    if (const Rect shown = state.scissor ? bounds.Intersection(*state.scissor) : bounds;
        _list.Admits(shown)) {
        _list.Add(state, quad, shown, source.page);
    }
}

DrawState Painter::StateFor(const Source& source, const Matrix& matrix, const TexturedQuad& quad) const {
    DrawState state{.blend = _state.blendMode == BlendMode::Multiply ? Blend::Multiply : Blend::Over,
                    .page = source.page.get(),
                    .picture = source.picture};
    if (source.page || source.picture) {
        const bool minified = !source.isSoft && IsMinified(matrix, quad);
        // The matrix goes to the shader only for textured sources. A plain colour has it applied
        // once in `ColorFor`.
        state.parameters = _state.colorMatrix;
        if (source.page && source.page->HoldsCoverage()) {
            if (_state.colorMatrix) {
                state.shader = minified ? Shader::RecoloredGlyphsMinified : Shader::RecoloredGlyphs;
            } else {
                state.shader = minified ? Shader::GlyphsMinified : Shader::Glyphs;
            }
        } else if (_state.colorMatrix) {
            state.shader = minified ? Shader::RecoloredMinified : Shader::Recolored;
        } else {
            state.shader = minified ? Shader::TintedMinified : Shader::Tinted;
        }
    }
    return state;
}

VertexColor Painter::ColorFor(const Source& source, Rgba color) const {
    // Tint first, then recolouring, then premultiplying below; the matrix would give another
    // result on premultiplied colour.
    color = color * _state.color;
    if (_state.colorMatrix && !source.page && !source.picture) {
        color = Recolored(color, *_state.colorMatrix);
    }
    const auto byte = [](double component) { return static_cast<std::uint8_t>(Rgba::ToByte(component)); };
    // With alpha 0, `Blend::Over` keeps the whole target and adds the source to it.
    // Half-transparent red still adds half its red, as the colour was multiplied beforehand.
    return {byte(color.red * color.alpha), byte(color.green * color.alpha), byte(color.blue * color.alpha),
            byte(_state.blendMode == BlendMode::Add ? 0 : color.alpha)};
}

void Painter::AddGlyphAttributes(const Source& source, const TexturedQuad& quad, VertexQuad& corners) const {
    if (!source.page || !source.page->HoldsCoverage()) {
        return;
    }
    const Rect& before = quad.letterBefore;
    // All four corners get the same values, so interpolation leaves them constant across the quad.
    // Both colours go through `ColorFor`, so outline and neighbouring letter take the same tint
    // and alpha as the letter itself.
    const GlyphAttributes glyph{
        .outline = ColorFor(source, quad.outlineColor),
        .before = ColorFor(source, quad.letterBeforeColor),
        .shift = {static_cast<float>(quad.letterBeforeShift.x), static_cast<float>(quad.letterBeforeShift.y)},
        .beforeArea = {static_cast<float>(before.x), static_cast<float>(before.y),
                       static_cast<float>(before.Right()), static_cast<float>(before.Bottom())}};
    for (Vertex& corner : corners) {
        corner.glyph = glyph;
    }
}

} // namespace engine
