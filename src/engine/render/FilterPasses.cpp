#include "engine/render/FilterPasses.h"

#include "engine/filters/FilterChain.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// A blur below the first cannot be seen, and one above the second would take too many samples.
constexpr double minDeviation = 0.3;
constexpr double maxDeviation = 16;
/// Where the bell curve is cut off, in deviations.
constexpr double blurExtent = 2;

/// The first of a filter shader's three vectors is left for `SetPassSource`.
DrawState PassOf(Shader shader, std::array<double, 4> second, std::array<double, 4> third = {}) {
    std::array<float, 12> parameters{};
    for (std::size_t index = 0; index < second.size(); ++index) {
        parameters[4 + index] = static_cast<float>(second[index]);
        parameters[8 + index] = static_cast<float>(third[index]);
    }
    return {.shader = shader, .blend = Blend::Off, .parameters = parameters};
}

void AddBlur(FilterPasses& result, Point direction, double deviation) {
    if (deviation >= minDeviation) {
        const double limited = std::min(deviation, maxDeviation);
        const double pairs = std::ceil(limited * blurExtent / 2);
        result.passes.push_back(PassOf(Shader::Blur, {direction.x, direction.y, limited, pairs}));
        result.margin.width += 2 * pairs * direction.x;
        result.margin.height += 2 * pairs * direction.y;
    }
}

void AddGlow(FilterPasses& result, const GlowFilter& glow) {
    const double alpha = std::clamp(glow.Strength(), 0.0, 1.0);
    const Rgba color = Rgba::From(glow.Color());
    result.passes.push_back(PassOf(
        Shader::Glow, {color.red * alpha, color.green * alpha, color.blue * alpha, alpha}, {glow.Reach()}));
    result.margin.width += glow.Reach() + 1;
    result.margin.height += glow.Reach() + 1;
}

} // namespace

FilterPasses PassesOf(const FilterChain& chain) {
    FilterPasses result;
    for (const auto& filter : chain.Filters()) {
        if (const auto* blur = dynamic_cast<const BlurFilter*>(filter.get())) {
            AddBlur(result, {1, 0}, blur->BlurX());
            AddBlur(result, {0, 1}, blur->BlurY());
        } else if (const auto* glow = dynamic_cast<const GlowFilter*>(filter.get())) {
            AddGlow(result, *glow);
        } else if (const auto* recolor = dynamic_cast<const ColorMatrixFilter*>(filter.get())) {
            result.passes.push_back(
                {.shader = Shader::Recolored, .blend = Blend::Off, .parameters = recolor->GetMatrix()});
        }
    }
    return result;
}

void SetPassSource(DrawState& pass, const GlTexture& picture, const Rect& rect) {
    pass.picture = &picture;
    if (pass.shader == Shader::Blur || pass.shader == Shader::Glow) {
        const Rect centers = rect.Inflated(-0.5, -0.5);
        const std::array edges{centers.x, centers.y, centers.Right(), centers.Bottom()};
        std::ranges::transform(edges, pass.parameters->begin(),
                               [](double edge) { return static_cast<float>(edge); });
    }
}

} // namespace engine
