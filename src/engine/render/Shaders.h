#pragma once

#include "engine/render/DrawList.h"

namespace engine {

/// A linked program and the locations of its uniforms.
struct ShaderProgram {
    unsigned name = 0;
    /// Scale (xy) and offset (zw) from screen pixels to clip space.
    int projection = -1;
    /// One over the texture's size.
    int texel = -1;
    int parameters = -1;
};

/// Throws `std::runtime_error` with the driver's message when it refuses the program.
[[nodiscard]] ShaderProgram BuildProgram(Shader shader);

} // namespace engine
