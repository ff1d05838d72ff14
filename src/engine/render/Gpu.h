#pragma once

#include "engine/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/Shaders.h"
#include "platform/ImageCodec.h"

#include <chrono>
#include <map>
#include <span>
#include <utility>

namespace engine {

/// Carries out draw lists in one life of the graphics context.
class Gpu {
public:
    Gpu() = default;
    Gpu(const Gpu&) = delete;
    Gpu& operator=(const Gpu&) = delete;
    ~Gpu();

    [[nodiscard]] const std::shared_ptr<GlContext>& Context() const { return _context; }
    /// For a context that was lost: its names must not be deleted in the new one.
    void Abandon() { _abandoned = true; }

    /// Draws over `ground`, or without one over what the picture holds.
    void Draw(const DrawList& list, const Picture& target, std::optional<Rgba> ground);
    /// The pixels of an off-screen picture, no longer premultiplied.
    [[nodiscard]] platform::Bitmap Read(const Picture& picture);
    void Finish();

    /// Draws once, unseen, with each state that the game's screens are known to draw with, before they first
    /// do: a software rasteriser builds its code for a state the first time that it draws with it, which
    /// takes from one to a hundred milliseconds. Stops once `budget` has passed, and goes on at the next
    /// call.
    void PrepareStates(unsigned windowFramebuffer, std::chrono::steady_clock::duration budget);

    /// The draw calls since this was last asked.
    [[nodiscard]] int TakeDrawCalls() { return std::exchange(_drawCalls, 0); }
    /// The quads drawn since this was last asked.
    [[nodiscard]] int TakeQuads() { return std::exchange(_quads, 0); }
    /// The off-screen pictures drawn into since this was last asked.
    [[nodiscard]] int TakePasses() { return std::exchange(_passes, 0); }

private:
    void CreateBuffers();
    void Apply(const DrawState& state, const Picture& target);
    void DrawQuads(std::span<const VertexQuad> quads);
    [[nodiscard]] const ShaderProgram& Program(Shader shader);

    std::shared_ptr<GlContext> _context = std::make_shared<GlContext>();
    std::map<Shader, ShaderProgram> _programs;
    unsigned _vertexArray = 0;
    unsigned _vertexBuffer = 0;
    unsigned _indexBuffer = 0;
    std::size_t _preparedStates = 0;
    int _drawCalls = 0;
    int _quads = 0;
    int _passes = 0;
    bool _abandoned = false;
};

} // namespace engine
