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
    /// The passes work on a copy this many times smaller across and down, which is stretched back over the
    /// object: a wide blur looks the same from it, at a small part of the cost.
    int reduction = 1;
};

[[nodiscard]] FilterPasses PassesOf(const FilterChain& chain);

/// Averages the source's texels into a target `reduction` times smaller across and down.
[[nodiscard]] DrawState ReductionPass(int reduction);
/// The same blur, into a target half the source's size across and down: the averaging takes no pass of its
/// own.
[[nodiscard]] DrawState HalvingBlurPass(DrawState blur);

/// Gives a pass its source: `rect` of `picture`.
void SetPassSource(DrawState& pass, const GlTexture& picture, const Rect& rect);

} // namespace engine
