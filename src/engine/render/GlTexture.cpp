/*
 * Makes, fills and binds device textures, and frees them in two steps. A dying texture only queues
 * its names in the context and takes its size off the byte count; `Collect` later deletes the
 * queue in one go, so the destructor makes no GL call. The context is held weakly, so a texture
 * that outlives it hands nothing back.
 */
#include "engine/render/GlTexture.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {
namespace {

/// How the texels of a kind lie in memory and on the device.
struct TexelFormat {
    GLint onDevice;
    GLenum inMemory;
    /// Rows of coverage are packed tight.
    GLint rowAlignment;
};

/// The alignment that every upload but one of coverage expects.
constexpr GLint wordAlignment = 4;

TexelFormat FormatOf(Texels texels) {
    // A coverage texel takes two bytes, so a row of 5 takes 10. With an alignment of 4 the device
    // would step 12 bytes to the next row and skew the glyphs.
    return texels == Texels::Coverage ? TexelFormat{GL_RG8, GL_RG, 2}
                                      : TexelFormat{GL_RGBA8, GL_RGBA, wordAlignment};
}

/// Runs an upload with the alignment of its rows, and restores the usual one.
template <typename Upload>
void WithRowAlignment(GLint alignment, Upload upload) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, alignment);
    upload();
    glPixelStorei(GL_UNPACK_ALIGNMENT, wordAlignment);
}

} // namespace

void GlContext::Collect() {
    if (!_deadTextures.empty()) {
        // Both lists grow together, one entry for each texture, so testing one is enough. A
        // texture that was never drawn into queues framebuffer 0, which GL skips.
        glDeleteFramebuffers(static_cast<GLsizei>(_deadFramebuffers.size()), _deadFramebuffers.data());
        glDeleteTextures(static_cast<GLsizei>(_deadTextures.size()), _deadTextures.data());
        _deadFramebuffers.clear();
        _deadTextures.clear();
    }
}

GlTexture::GlTexture(const std::shared_ptr<GlContext>& context, int width, int height,
                     const std::uint8_t* pixels, Texels texels)
    : _context(context), _width(width), _height(height), _texels(texels) {
    glGenTextures(1, &_name);
    Bind();
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const TexelFormat format = FormatOf(texels);
    WithRowAlignment(format.rowAlignment, [&] {
        glTexImage2D(GL_TEXTURE_2D, 0, format.onDevice, width, height, 0, format.inMemory, GL_UNSIGNED_BYTE,
                     pixels);
    });
    context->_textureBytes += Bytes();
    if (pixels != nullptr) {
        ++context->_uploadedTextures;
    }
}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    // `taken` leaves with what this texture held before, and its destructor queues those names.
    GlTexture taken(std::move(other));
    Swap(taken);
    return *this;
}

GlTexture::~GlTexture() {
    // This also fails for an empty or moved-from texture, so its name 0 is not queued.
    if (const auto context = _context.lock()) {
        context->_deadTextures.push_back(_name);
        context->_deadFramebuffers.push_back(_framebuffer);
        context->_textureBytes -= Bytes();
        context->CountReleased(Bytes());
    }
}

void GlTexture::WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels) {
    // The upload goes to whichever texture is bound, and this one stays bound afterwards.
    Bind();
    const TexelFormat format = FormatOf(_texels);
    WithRowAlignment(format.rowAlignment, [&] {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _width, rowCount, format.inMemory, GL_UNSIGNED_BYTE,
                        pixels);
    });
}

void GlTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _name);
}

void GlTexture::BindAsTarget() {
    // The framebuffer is made at the first use as a target and remembers its attachment, so later
    // calls need only bind it.
    if (_framebuffer == 0) {
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _name, 0);
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    }
}

void GlTexture::Swap(GlTexture& other) noexcept {
    std::swap(_context, other._context);
    std::swap(_name, other._name);
    std::swap(_framebuffer, other._framebuffer);
    std::swap(_width, other._width);
    std::swap(_height, other._height);
    std::swap(_texels, other._texels);
}

std::size_t GlTexture::Bytes() const {
    return static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * BytesPerTexel(_texels);
}

} // namespace engine
