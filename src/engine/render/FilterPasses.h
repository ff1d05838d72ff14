#pragma once

#include "engine/render/DrawList.h"

namespace engine {

class FilterChain;

/// What a filter chain comes to on the graphics device.
struct FilterPasses {
    /// Each draws the whole picture once. All that it lacks is its source.
    std::vector<DrawState> passes;
    /// How many pixels the result reaches beyond the object.
    Size margin;
};

[[nodiscard]] FilterPasses PassesOf(const FilterChain& chain);

/// Gives a pass its source: `rect` of `picture`.
void SetPassSource(DrawState& pass, const GlTexture& picture, const Rect& rect);

} // namespace engine
