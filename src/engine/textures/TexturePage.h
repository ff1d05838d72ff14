#pragma once

#include "engine/render/GlTexture.h"
#include "platform/ImageCodec.h"

#include <functional>

namespace engine {

class GlContext;

/// One sheet of pixels on the graphics device. It is uploaded when it is first drawn, and again after a lost
/// context, so it can be made on any thread and without a context.
class TexturePage {
public:
    using Reloader = std::function<std::optional<platform::Bitmap>()>;

    /// With a `reloader`, which gives the same picture again, the pixels are not kept after the upload.
    explicit TexturePage(platform::Bitmap bitmap, Reloader reloader = nullptr);
    /// A transparent page, to be filled piece by piece.
    TexturePage(int width, int height, Texels texels = Texels::Rgba);

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] bool IsOpaque() const { return _opaque; }
    /// Whether it holds glyphs' coverage rather than colour.
    [[nodiscard]] bool HoldsCoverage() const { return _texels == Texels::Coverage; }
    /// What it holds in ordinary memory.
    [[nodiscard]] std::size_t KeptBytes() const { return _pixels.size(); }

    /// Overwrites a rectangle of a page that has no reloader; what falls outside the page is dropped. It may
    /// be called while drawing, but not on pixels that the same frame has already used.
    void Write(int x, int y, platform::Bitmap bitmap);
    /// The same for a page of coverage, with two bytes a pixel (the letter's, then the outline's), row by
    /// row.
    void WriteCoverage(int x, int y, int width, int height, const std::vector<std::uint8_t>& coverage);

    [[nodiscard]] bool IsUploadedTo(const GlContext& context) const { return _texture.BelongsTo(&context); }
    /// For the renderer: the page's texture in `context`, brought up to date.
    [[nodiscard]] const GlTexture& Upload(const std::shared_ptr<GlContext>& context);

private:
    void Reload();
    void CopyIn(int x, int y, int width, int height, const std::uint8_t* texels);

    int _width;
    int _height;
    Texels _texels = Texels::Rgba;
    /// Premultiplied.
    std::vector<std::uint8_t> _pixels;
    bool _opaque = false;
    Reloader _reloader;
    GlTexture _texture;
    int _firstChangedRow = 0;
    int _endOfChangedRows = 0;
};

} // namespace engine
