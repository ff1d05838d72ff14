#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Stands for one life of the graphics context. Textures hand their names back to it rather than delete
/// them, so that they may die at any time, and so that names of a lost context are simply forgotten.
class GlContext {
public:
    /// Deletes what has been handed back.
    void Collect();
    [[nodiscard]] std::size_t TextureBytes() const { return _textureBytes; }
    /// How many textures have been made with pixels, each of them a whole picture sent to the device.
    [[nodiscard]] std::size_t UploadedTextures() const { return _uploadedTextures; }

    /// Memory let go of since the last call: textures deleted, and pictures dropped once they were uploaded.
    [[nodiscard]] std::size_t TakeReleasedBytes() { return std::exchange(_releasedBytes, 0); }
    void CountReleased(std::size_t bytes) { _releasedBytes += bytes; }

private:
    friend class GlTexture;

    std::vector<unsigned> _deadTextures;
    std::vector<unsigned> _deadFramebuffers;
    std::size_t _textureBytes = 0;
    std::size_t _releasedBytes = 0;
    std::size_t _uploadedTextures = 0;
};

/// What a texel holds: premultiplied colour, or the coverage of a glyph's letter (red) and of its outline
/// (green), which takes half the room.
enum class Texels { Rgba, Coverage };

/// A texture, which can also be drawn into when it holds colour. Row 0 is the picture's top.
class GlTexture {
public:
    static constexpr std::size_t bytesPerPixel = 4;

    [[nodiscard]] static constexpr std::size_t BytesPerTexel(Texels texels) {
        return texels == Texels::Rgba ? bytesPerPixel : 2;
    }

    GlTexture() = default;
    /// Without `pixels` the contents are undefined.
    GlTexture(const std::shared_ptr<GlContext>& context, int width, int height, const std::uint8_t* pixels,
              Texels texels = Texels::Rgba);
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
    Texels _texels = Texels::Rgba;
};

} // namespace engine
