#include "engine/render/Shaders.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr const char* commonSource = R"(#version 300 es
precision highp float;
precision highp sampler2D;
uniform vec2 texel;
)";

constexpr const char* vertexSource = R"(
uniform vec4 projection;
layout(location = 0) in vec4 positionAndSource;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec4 outlineColor;
layout(location = 3) in vec4 letterColor;
layout(location = 4) in vec2 letterShift;
layout(location = 5) in vec4 letterArea;
out vec2 uv;
out vec4 shade;
flat out vec4 tint;
flat out vec4 outlineTint;
flat out vec4 beforeTint;
flat out vec2 shift;
flat out vec4 letterBefore;
void main() {
    gl_Position = vec4(positionAndSource.xy * projection.xy + projection.zw, 0.0, 1.0);
    uv = positionAndSource.zw * texel;
    shade = vertexColor;
    tint = vertexColor;
    outlineTint = outlineColor;
    beforeTint = letterColor;
    shift = letterShift * texel;
    letterBefore = letterArea * texel.xyxy;
})";

constexpr const char* fragmentHead = R"(
uniform sampler2D source;
uniform vec4 parameters[3];
in vec2 uv;
in vec4 shade;
flat in vec4 tint;
flat in vec4 outlineTint;
flat in vec4 beforeTint;
flat in vec2 shift;
flat in vec4 letterBefore;
out vec4 result;

// Four samples on a turned grid, each in a row and a column of its own. Their spread is limited so that none
// strays past an atlas region's padding.
vec4 minified() {
    vec2 limit = 0.5 * texel;
    vec2 across = clamp(0.125 * dFdx(uv), -limit, limit);
    vec2 down = clamp(0.125 * dFdy(uv), -limit, limit);
    return 0.25 * (texture(source, uv + 3.0 * across + down) + texture(source, uv - 3.0 * across - down) +
                   texture(source, uv + across - 3.0 * down) + texture(source, uv - across + 3.0 * down));
}

vec4 recolored(vec4 color) {
    return vec4(dot(parameters[0], color), dot(parameters[1], color), dot(parameters[2], color), color.a);
}

// A glyph's letter (red) over its outline (green). The letter drawn just before already lies on the screen, and
// this outline passes under it: where that letter covers it, the outline takes on its colour.
vec4 glyph(vec2 coverage) {
    float covered = texture(source, clamp(uv + shift, letterBefore.xy, letterBefore.zw)).r;
    vec4 outline = coverage.g * mix(outlineTint, beforeTint, covered);
    return coverage.r * tint + (1.0 - coverage.r * tint.a) * outline;
}

// For filters, whose first parameter is the rectangle of the source that may be read.
vec4 nearby(vec2 pixels) {
    return textureLod(source, clamp(uv + pixels * texel, parameters[0].xy * texel, parameters[0].zw * texel), 0.0);
}
)";

/// Parameter 1: the direction (xy), the deviation (z), and how many pairs of pixels to read on each side (w).
/// One filtered sample, placed between the two, reads a pair.
constexpr const char* blurBody = R"(
    float falloff = -0.5 / (parameters[1].z * parameters[1].z);
    vec4 sum = nearby(vec2(0.0));
    float total = 1.0;
    for (float first = 1.0; first < 2.0 * parameters[1].w; first += 2.0) {
        float inner = exp(falloff * first * first);
        float outer = exp(falloff * (first + 1.0) * (first + 1.0));
        vec2 offset = parameters[1].xy * (first + outer / (inner + outer));
        sum += (inner + outer) * (nearby(offset) + nearby(-offset));
        total += 2.0 * (inner + outer);
    }
    result = sum / total;)";

/// Parameter 1 as for a blur, in pixels of a picture half the source's size: each of them is the mean of a
/// square of four texels, which one filtered sample at its middle reads. Parameter 2: the source's texels to
/// one of those pixels (z). The pixels are read one by one, as a pair of them shares no filtered sample.
constexpr const char* reducedBlurBody = R"(
    float falloff = -0.5 / (parameters[1].z * parameters[1].z);
    vec4 sum = nearby(vec2(0.0));
    float total = 1.0;
    for (float step = 1.0; step <= 2.0 * parameters[1].w; step += 1.0) {
        float weight = exp(falloff * step * step);
        vec2 offset = parameters[1].xy * step * parameters[2].z;
        sum += weight * (nearby(offset) + nearby(-offset));
        total += 2.0 * weight;
    }
    result = sum / total;)";

/// Parameter 1: the rim's colour. Parameter 2: its reach (x). The shape is widened by the strongest alpha on
/// three rings, the inner two of which catch strokes thinner than the reach.
constexpr const char* glowBody = R"(
    const mat2 sixteenthTurn = mat2(0.9238795, 0.3826834, -0.3826834, 0.9238795);
    vec4 shape = nearby(vec2(0.0));
    vec2 spoke = vec2(parameters[2].x, 0.0);
    float rim = shape.a;
    for (int pair = 0; pair < 8; ++pair) {
        rim = max(rim, max(nearby(spoke).a, nearby(0.33 * spoke).a));
        spoke = sixteenthTurn * spoke;
        rim = max(rim, max(nearby(spoke).a, nearby(0.66 * spoke).a));
        spoke = sixteenthTurn * spoke;
    }
    result = shape + parameters[1] * rim * (1.0 - shape.a);)";

/// Parameter 1: how far the four samples lie from the middle (xy), in texels of the source.
constexpr const char* reduceBody = R"(
    vec2 spread = parameters[1].xy;
    vec2 across = vec2(spread.x, -spread.y);
    result = 0.25 * (nearby(spread) + nearby(-spread) + nearby(across) + nearby(-across));)";

const char* BodyOf(Shader shader) {
    switch (shader) {
    case Shader::Solid:
        break;
    case Shader::Copy:
        return "result = texture(source, uv);";
    case Shader::Tinted:
        return "result = texture(source, uv) * tint;";
    case Shader::TintedMinified:
        return "result = minified() * tint;";
    case Shader::Recolored:
        return "result = recolored(texture(source, uv)) * tint;";
    case Shader::RecoloredMinified:
        return "result = recolored(minified()) * tint;";
    case Shader::Blur:
        return blurBody;
    case Shader::Glow:
        return glowBody;
    case Shader::Glyphs:
        return "result = glyph(texture(source, uv).rg);";
    case Shader::GlyphsMinified:
        return "result = glyph(minified().rg);";
    case Shader::RecoloredGlyphs:
        return "result = recolored(vec4(1.0)) * glyph(texture(source, uv).rg);";
    case Shader::RecoloredGlyphsMinified:
        return "result = recolored(vec4(1.0)) * glyph(minified().rg);";
    case Shader::Reduce:
        return reduceBody;
    case Shader::ReducedBlur:
        return reducedBlurBody;
    }
    return "result = shade;";
}

void Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

} // namespace

ShaderProgram BuildProgram(Shader shader) {
    const GLuint program = glCreateProgram();
    const std::string common = commonSource;
    Attach(program, GL_VERTEX_SHADER, common + vertexSource);
    Attach(program, GL_FRAGMENT_SHADER, common + fragmentHead + "void main() {" + BodyOf(shader) + "}");
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        glDeleteProgram(program);
        throw std::runtime_error(std::string("The graphics driver refused a shader: ") + log.data());
    }
    return {program, glGetUniformLocation(program, "projection"), glGetUniformLocation(program, "texel"),
            glGetUniformLocation(program, "parameters")};
}

} // namespace engine
