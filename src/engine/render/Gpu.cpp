/*
 * Carries out draw lists through OpenGL ES, into the window or into off-screen pictures. `Draw`
 * uploads the pages, binds the target, clears it where a ground is given and the list does not
 * cover it, then sets each batch's state and streams its quads through one vertex buffer.
 * Rectangles arrive in screen pixels, and `BoxOf` turns them into framebuffer boxes. Buffers are
 * made at the first draw and programs at their first use; `PrepareStates` sends unseen quads down
 * the same path to have that done early.
 */
#include "engine/render/Gpu.h"

#include "engine/textures/TexturePage.h"

#include <GLES3/gl3.h>

#include <algorithm>

namespace engine {
namespace {

/// As many as 16-bit indices reach.
constexpr std::size_t maxQuadsPerCall = 16384;
// Corners come as top left, top right, bottom left, bottom right. The two triangles share the
// diagonal from 1 to 2 and run the same way round.
constexpr std::array<GLushort, 6> quadIndices{0, 1, 2, 1, 3, 2};

struct PixelBox {
    GLint x;
    GLint y;
    GLsizei width;
    GLsizei height;
};

/// Where a rectangle of the screen lies in a picture's framebuffer. The window's rows run upward.
PixelBox BoxOf(const Rect& rect, const Picture& picture) {
    // In a window 600 high, a rectangle at y 10 with height 20 ends at 30 and so starts at row
    // 570. In a texture whose corner is at row 100 it starts at row 110.
    const Rect inside = rect.Intersection(picture.area);
    const double x = picture.corner.x + inside.x - picture.area.x;
    const double y = picture.texture ? picture.corner.y + inside.y - picture.area.y
                                     : picture.area.Bottom() - inside.Bottom();
    // The casts cut fractions off rather than round them, so a box is exact only for rectangles on
    // whole pixels.
    return {static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(inside.width),
            static_cast<GLsizei>(inside.height)};
}

void SetScissor(const std::optional<Rect>& rect, const Picture& picture) {
    if (rect) {
        const PixelBox box = BoxOf(*rect, picture);
        glEnable(GL_SCISSOR_TEST);
        glScissor(box.x, box.y, box.width, box.height);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
}

void SetTarget(const Picture& picture) {
    if (picture.texture) {
        picture.texture->BindAsTarget();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, picture.windowFramebuffer);
    }
    // The picture's own area gives its whole box, so drawing fills just that part of a texture it
    // may not fill alone.
    const PixelBox box = BoxOf(picture.area, picture);
    glViewport(box.x, box.y, box.width, box.height);
}

void Clear(const Picture& picture, const Rgba& color) {
    // A clear ignores the viewport and obeys only the scissor. A picture with a `place` is
    // therefore cleared within its own box, and any other has its whole framebuffer cleared.
    SetScissor(picture.place ? std::optional(picture.area) : std::nullopt, picture);
    glClearColor(static_cast<float>(color.red), static_cast<float>(color.green),
                 static_cast<float>(color.blue), static_cast<float>(color.alpha));
    glClear(GL_COLOR_BUFFER_BIT);
}

void SetBlend(Blend blend) {
    switch (blend) {
    case Blend::Off:
        glDisable(GL_BLEND);
        return;
    case Blend::Over:
        // Colours are premultiplied, so the source is added as it is. A source with alpha 0 leaves
        // the target at full strength, which turns this into plain addition; `Painter::ColorFor`
        // relies on that.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        break;
    case Blend::Multiply:
        // Gives source * target + target * (1 - alpha), and leaves the target's alpha alone. A
        // grey of 0.5 at alpha 0.5 arrives as 0.25; over 0.8 it gives 0.2 + 0.4 = 0.6, halfway
        // between 0.8 and the full product 0.4.
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        break;
    case Blend::KeepInside:
        // The source's colour is dropped: only its alpha counts, and scales what the target
        // already holds.
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        break;
    case Blend::KeepOutside:
        glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        break;
    }
    glEnable(GL_BLEND);
}

void SetProjection(const ShaderProgram& program, const Picture& picture) {
    const Point center = picture.area.Center();
    // Maps the area to -1 to 1. For x from 0 to 800 the scale is 0.0025 and the offset -1, so 800
    // lands on 1. The window's y scale is negative because its rows run upward, while a texture
    // keeps the picture's top in row 0.
    const Point scale{2 / picture.area.width, (picture.texture ? 2 : -2) / picture.area.height};
    glUniform4f(program.projection, static_cast<float>(scale.x), static_cast<float>(scale.y),
                static_cast<float>(-center.x * scale.x), static_cast<float>(-center.y * scale.y));
}

/// What a prepared state samples. A software rasteriser builds apart for each format, and for sides that are
/// powers of two or not.
enum class Sampled { Nothing, Picture, WidePicture, Page, Glyphs };

struct PreparedState {
    Shader shader;
    Blend blend;
    bool intoWindow;
    Sampled sampled;
};

/// The states that the game's screens draw with, into the window and into off-screen pictures.
constexpr std::array preparedStates{
    PreparedState{Shader::Solid, Blend::Off, true, Sampled::Nothing},
    PreparedState{Shader::Solid, Blend::Over, true, Sampled::Nothing},
    PreparedState{Shader::Copy, Blend::Off, true, Sampled::Picture},
    PreparedState{Shader::Tinted, Blend::Off, true, Sampled::Picture},
    PreparedState{Shader::Tinted, Blend::Over, true, Sampled::Picture},
    PreparedState{Shader::Tinted, Blend::Over, true, Sampled::WidePicture},
    PreparedState{Shader::Tinted, Blend::Over, true, Sampled::Page},
    PreparedState{Shader::Tinted, Blend::Multiply, true, Sampled::Picture},
    PreparedState{Shader::Tinted, Blend::Multiply, true, Sampled::WidePicture},
    PreparedState{Shader::Tinted, Blend::Multiply, true, Sampled::Page},
    PreparedState{Shader::TintedMinified, Blend::Over, true, Sampled::Picture},
    PreparedState{Shader::Recolored, Blend::Over, true, Sampled::Picture},
    PreparedState{Shader::Glyphs, Blend::Over, true, Sampled::Glyphs},
    PreparedState{Shader::GlyphsMinified, Blend::Over, true, Sampled::Glyphs},
    PreparedState{Shader::Solid, Blend::Off, false, Sampled::Nothing},
    PreparedState{Shader::Solid, Blend::Over, false, Sampled::Nothing},
    PreparedState{Shader::Copy, Blend::Off, false, Sampled::Picture},
    PreparedState{Shader::Copy, Blend::KeepInside, false, Sampled::Picture},
    PreparedState{Shader::Copy, Blend::KeepInside, false, Sampled::WidePicture},
    PreparedState{Shader::Copy, Blend::KeepInside, false, Sampled::Page},
    PreparedState{Shader::Tinted, Blend::Over, false, Sampled::Picture},
    PreparedState{Shader::Tinted, Blend::Over, false, Sampled::Page},
    PreparedState{Shader::Tinted, Blend::Multiply, false, Sampled::Picture},
    PreparedState{Shader::Tinted, Blend::KeepInside, false, Sampled::Picture},
    PreparedState{Shader::Tinted, Blend::KeepInside, false, Sampled::Page},
    PreparedState{Shader::TintedMinified, Blend::Over, false, Sampled::Picture},
    PreparedState{Shader::TintedMinified, Blend::KeepInside, false, Sampled::Picture},
    PreparedState{Shader::TintedMinified, Blend::KeepInside, false, Sampled::Page},
    PreparedState{Shader::Recolored, Blend::Over, false, Sampled::Picture},
    PreparedState{Shader::Blur, Blend::Off, false, Sampled::Picture},
    PreparedState{Shader::Reduce, Blend::Off, false, Sampled::Picture},
    PreparedState{Shader::ReducedBlur, Blend::Off, false, Sampled::Picture},
    PreparedState{Shader::Glyphs, Blend::Over, false, Sampled::Glyphs},
};

// Divides the colour by alpha, with half of alpha added to round: 64 at alpha 128 becomes (16320 +
// 64) / 128 = 128. A channel above its alpha would pass 255 and is held there. Pixels with alpha 0
// are left as they are, which also avoids dividing by zero.
void Unpremultiply(platform::Bitmap& bitmap) {
    constexpr unsigned full = 255;
    for (std::size_t offset = 0; offset < bitmap.pixels.size(); offset += GlTexture::bytesPerPixel) {
        std::uint8_t* pixel = &bitmap.pixels[offset];
        const unsigned alpha = pixel[3];
        for (int channel = 0; channel < 3 && alpha != 0 && alpha != full; ++channel) {
            pixel[channel] =
                static_cast<std::uint8_t>(std::min(full, (pixel[channel] * full + alpha / 2) / alpha));
        }
    }
}

} // namespace

Gpu::~Gpu() {
    // Programs and buffers come into being only in `Draw`, so without a vertex array there are
    // none to delete.
    if (_abandoned || _vertexArray == 0) {
        return;
    }
    _context->Collect();
    for (const auto& [shader, program] : _programs) {
        glDeleteProgram(program.name);
    }
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

void Gpu::Draw(const DrawList& list, const Picture& target, std::optional<Rgba> ground) {
    // Buffers need a current context, so they wait for the first draw.
    if (_vertexArray == 0) {
        CreateBuffers();
    }
    // Uploading in the middle of a picture would make a tiling device stop and draw what it has so far.
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.state.page) {
            static_cast<void>(batch.state.page->Upload(_context));
        }
    }
    SetTarget(target);
    if (target.texture) {
        ++_passes;
    }
    // A covered list paints the whole viewport itself, so a clear would be wasted. Otherwise the
    // ground's colour is scaled by the light the list leaves it, and its alpha is kept.
    if (ground && !list.IsCovered()) {
        const double light = list.GroundLight();
        Clear(target, {ground->red * light, ground->green * light, ground->blue * light, ground->alpha});
    }
    for (const DrawList::Batch& batch : list.Batches()) {
        Apply(batch.state, target);
        const std::span quads(batch.quads);
        // Each call starts again at index 0 with its own upload: 20000 quads go as 16384 and then
        // 3616.
        for (std::size_t first = 0; first < quads.size(); first += maxQuadsPerCall) {
            DrawQuads(quads.subspan(first, std::min(maxQuadsPerCall, quads.size() - first)));
        }
    }
}

platform::Bitmap Gpu::Read(const Picture& picture) {
    // Reading takes from the bound framebuffer, so the picture is made the target first and stays
    // so.
    SetTarget(picture);
    const PixelBox box = BoxOf(picture.area, picture);
    platform::Bitmap bitmap{box.width, box.height, {}};
    bitmap.pixels.resize(static_cast<std::size_t>(box.width * box.height) * GlTexture::bytesPerPixel);
    glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    Unpremultiply(bitmap);
    return bitmap;
}

void Gpu::Finish() {
    glFinish();
}

// `_preparedStates` remembers the next state between calls. The clock is read before each draw, so
// the last one may run past `budget`. These draws also add to the counts of draw calls, quads and
// passes.
void Gpu::PrepareStates(unsigned windowFramebuffer, std::chrono::steady_clock::duration budget) {
    if (_preparedStates == preparedStates.size()) {
        return;
    }
    const auto end = std::chrono::steady_clock::now() + budget;
    // Tiny, and nothing of them shows: every draw is cut to an empty scissor.
    const auto texture = [&](int width, int height, Texels texels = Texels::Rgba) {
        return GlTexture(_context, width, height, nullptr, texels);
    };
    // The sides cover the cases that `Sampled` tells apart: neither side a power of two, one of
    // them, and both.
    const GlTexture picture = texture(3, 3);
    const GlTexture widePicture = texture(3, 4);
    const GlTexture page = texture(4, 4);
    const GlTexture glyphs = texture(4, 4, Texels::Coverage);
    const Picture offScreen{.texture = std::make_shared<GlTexture>(texture(4, 4)), .area = {0, 0, 4, 4}};
    const Picture window{.area = {0, 0, 4, 4}, .windowFramebuffer = windowFramebuffer};
    // Indexed by `Sampled`, so the order here must follow that of the enum. Null stands for
    // `Nothing`.
    const std::array<const GlTexture*, 5> sampled{nullptr, &picture, &widePicture, &page, &glyphs};
    while (_preparedStates < preparedStates.size() && std::chrono::steady_clock::now() < end) {
        const PreparedState& prepared = preparedStates.at(_preparedStates++);
        DrawList list(offScreen.area);
        list.Add({.shader = prepared.shader,
                  .blend = prepared.blend,
                  .picture = sampled.at(static_cast<std::size_t>(prepared.sampled)),
                  .scissor = Rect{},
                  .parameters = std::array<float, 12>{}},
                 UprightQuad(offScreen.area, offScreen.area, opaqueWhite), offScreen.area);
        // Without a ground nothing is cleared, so the window keeps what it shows.
        Draw(list, prepared.intoWindow ? window : offScreen, std::nullopt);
    }
}

void Gpu::CreateBuffers() {
    std::vector<GLushort> indices;
    for (std::size_t quad = 0; quad < maxQuadsPerCall; ++quad) {
        for (const GLushort index : quadIndices) {
            // The last index is 16383 * 4 + 3 = 65535, the largest that 16 bits hold. A larger
            // `maxQuadsPerCall` would wrap round to the first quads.
            indices.push_back(static_cast<GLushort>(quad * std::tuple_size_v<VertexQuad> + index));
        }
    }
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array has to be bound first, as it records the index buffer and the attribute
    // layout set below. It stays bound, and so does the vertex buffer, since `DrawQuads` binds
    // neither.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(std::span(indices).size_bytes()),
                 indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    const auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
    constexpr std::size_t glyph = offsetof(Vertex, glyph);
    for (GLuint attribute = 0; attribute < 6; ++attribute) {
        glEnableVertexAttribArray(attribute);
    }
    // Four floats from the start of a vertex: its position, then its source point. The byte
    // attributes below are normalised, so 255 reaches the shader as 1.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), nullptr);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          at(glyph + offsetof(GlyphAttributes, outline)));
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                          at(glyph + offsetof(GlyphAttributes, before)));
    glVertexAttribPointer(4, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          at(glyph + offsetof(GlyphAttributes, shift)));
    glVertexAttribPointer(5, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          at(glyph + offsetof(GlyphAttributes, beforeArea)));
    // Dithering is on by default in OpenGL ES, and could alter colours that should come out exact.
    glDisable(GL_DITHER);
}

void Gpu::Apply(const DrawState& state, const Picture& target) {
    const ShaderProgram& program = Program(state.shader);
    // Uniforms are written to the program in use, so this comes before the projection, the texel
    // size and the parameters.
    glUseProgram(program.name);
    SetProjection(program, target);
    // A page takes precedence over a picture. With neither, the texture bound before stays bound.
    if (const GlTexture* texture = state.page ? &state.page->Upload(_context) : state.picture) {
        texture->Bind();
        glUniform2f(program.texel, 1 / static_cast<float>(texture->Width()),
                    1 / static_cast<float>(texture->Height()));
    }
    if (state.parameters) {
        // Three vectors of four floats. A state without parameters leaves those that the program
        // was last given.
        glUniform4fv(program.parameters, 3, state.parameters->data());
    }
    SetBlend(state.blend);
    SetScissor(state.scissor, target);
}

void Gpu::DrawQuads(std::span<const VertexQuad> quads) {
    // Replacing the whole store, rather than writing into it, lets the driver hand out fresh
    // memory while earlier draws still read the old.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.size_bytes()), quads.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads.size() * quadIndices.size()), GL_UNSIGNED_SHORT,
                   nullptr);
    ++_drawCalls;
    _quads += static_cast<int>(quads.size());
}

// The reference stays valid as more programs are added, because a map does not move its entries.
const ShaderProgram& Gpu::Program(Shader shader) {
    auto found = _programs.find(shader);
    if (found == _programs.end()) {
        found = _programs.emplace(shader, BuildProgram(shader)).first;
    }
    return found->second;
}

} // namespace engine
