#include "engine/render/GlTexture.h"

#include <GLES3/gl3.h>

#include <utility>

namespace engine {

void GlContext::Collect() {
    if (!_deadTextures.empty()) {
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
    if (texels == Texels::Coverage) {
        for (const GLenum channel :
             {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    context->_textureBytes += Bytes();
}

GlTexture& GlTexture::operator=(GlTexture&& other) noexcept {
    GlTexture taken(std::move(other));
    Swap(taken);
    return *this;
}

GlTexture::~GlTexture() {
    if (const auto context = _context.lock()) {
        context->_deadTextures.push_back(_name);
        context->_deadFramebuffers.push_back(_framebuffer);
        context->_textureBytes -= Bytes();
        context->_releasedBytes += Bytes();
    }
}

void GlTexture::WriteRows(int firstRow, int rowCount, const std::uint8_t* pixels) {
    Bind();
    if (_texels == Texels::Coverage) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _width, rowCount, GL_RED, GL_UNSIGNED_BYTE, pixels);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    } else {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, _width, rowCount, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
}

void GlTexture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, _name);
}

void GlTexture::BindAsTarget() {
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
