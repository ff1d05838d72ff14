#include "engine/render/FilterPasses.h"

#include "engine/filters/FilterChain.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

namespace engine {
namespace {

/// A blur below the first cannot be seen, and one above the second would take too many samples.
constexpr double minDeviation = 0.3;
constexpr double maxDeviation = 16;
/// Where the bell curve is cut off, in deviations.
constexpr double blurExtent = 2;
/// A blur is made from a smaller copy only where it keeps at least this deviation there, so that stretching
/// the copy back shows no steps.
constexpr double minReducedDeviation = 1.5;
constexpr int maxReduction = 4;

/// The first of a filter shader's three vectors is left for `SetPassSource`.
DrawState PassOf(Shader shader, std::array<double, 4> second, std::array<double, 4> third = {}) {
    std::array<float, 12> parameters{};
    for (std::size_t index = 0; index < second.size(); ++index) {
        parameters[4 + index] = static_cast<float>(second[index]);
        parameters[8 + index] = static_cast<float>(third[index]);
    }
    return {.shader = shader, .blend = Blend::Off, .parameters = parameters};
}

/// How much smaller a copy the chain's passes may work on: only a chain whose one blur is wide both ways, and
/// whose other filters change nothing, loses nothing by it.
int ReductionOf(const FilterChain& chain) {
    const BlurFilter* blur = nullptr;
    for (const auto& filter : chain.Filters()) {
        const Filter& each = *filter;
        if (const auto* wide = dynamic_cast<const BlurFilter*>(&each); wide && !blur) {
            blur = wide;
        } else if (typeid(each) != typeid(Filter)) {
            return 1;
        }
    }
    const double narrowest = blur ? std::min({blur->BlurX(), blur->BlurY(), maxDeviation}) : 0;
    int reduction = 1;
    while (reduction < maxReduction && narrowest >= 2 * reduction * minReducedDeviation) {
        reduction *= 2;
    }
    return reduction;
}

/// The deviation that a blur of `deviation` pixels takes on a copy `reduction` times smaller. Averaging into
/// the copy, and stretching it back with linear filtering, already blur a little; together with the pass
/// they make up the whole blur.
double ReducedDeviation(double deviation, int reduction) {
    if (reduction == 1) {
        return deviation;
    }
    const double step = reduction;
    const double averaged = (step * step - 1) / 12;
    const double stretched = step * step / 6;
    return std::sqrt(std::max(deviation * deviation - averaged - stretched, 0.0)) / step;
}

void AddBlur(FilterPasses& result, Point direction, double deviation) {
    if (deviation >= minDeviation) {
        const double limited = ReducedDeviation(std::min(deviation, maxDeviation), result.reduction);
        const double pairs = std::ceil(limited * blurExtent / 2);
        result.passes.push_back(PassOf(Shader::Blur, {direction.x, direction.y, limited, pairs}));
        // Plus one texel of the copy, which the stretch blends with its neighbour.
        const double reach = (2 * pairs + (result.reduction > 1 ? 1 : 0)) * result.reduction;
        result.margin.width += reach * direction.x;
        result.margin.height += reach * direction.y;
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
    FilterPasses result{.reduction = ReductionOf(chain)};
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

DrawState ReductionPass(int reduction) {
    // Each of the four samples, a quarter of the step from the middle, is the mean of a square of texels.
    const double spread = reduction / 4.0;
    return PassOf(Shader::Reduce, {spread, spread});
}

DrawState HalvingBlurPass(DrawState blur) {
    blur.shader = Shader::ReducedBlur;
    blur.parameters->at(10) = 2;
    return blur;
}

void SetPassSource(DrawState& pass, const GlTexture& picture, const Rect& rect) {
    pass.picture = &picture;
    if (IsFilterPass(pass.shader)) {
        const Rect centers = rect.Inflated(-0.5, -0.5);
        const std::array edges{centers.x, centers.y, centers.Right(), centers.Bottom()};
        std::ranges::transform(edges, pass.parameters->begin(),
                               [](double edge) { return static_cast<float>(edge); });
    }
}

} // namespace engine
