#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// Stands for one life of the graphics context. Textures hand their names back to it rather than delete
/// them, so that they may die at any time, and so that names of a lost context are simply forgotten.
class GlContext {
public:
    /// Deletes what has been handed back.
    void Collect();
    [[nodiscard]] std::size_t TextureBytes() const { return _textureBytes; }

private:
    friend class GlTexture;

    std::vector<unsigned> _deadTextures;
    std::vector<unsigned> _deadFramebuffers;
    std::size_t _textureBytes = 0;
};

/// An RGBA texture, which can also be drawn into. Row 0 is the picture's top.
class GlTexture {
public:
    static constexpr std::size_t bytesPerPixel = 4;

    GlTexture() = default;
    /// Without `pixels` the contents are undefined.
    GlTexture(const std::shared_ptr<GlContext>& context, int width, int height, const std::uint8_t* pixels);
    GlTexture(GlTexture&& other) noexcept { Swap(other); }
    GlTexture& operator=(GlTexture&& other) noexcept;
    ~GlTexture();

    [[nodiscard]] bool BelongsTo(const GlContext* context) const { return _context.lock().get() == context; }
    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }

    void WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels);
    void Bind() const;
    void BindAsTarget();

private:
    void Swap(GlTexture& other) noexcept;
    [[nodiscard]] std::size_t Bytes() const;

    std::weak_ptr<GlContext> _context;
    unsigned _name = 0;
    unsigned _framebuffer = 0;
    int _width = 0;
    int _height = 0;
};

} // namespace engine
