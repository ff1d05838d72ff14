#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/filters/Filter.h"
#include "utils/EnumText.h"

#include <memory>
#include <optional>
#include <string>

namespace wickerlore {

enum class FilterType { Blur, Glow, ColorMatrix, Fragment };

constexpr auto TextsOf(FilterType) {
    return std::to_array<std::string_view>(
        {"BlurFilter", "GlowFilter", "ColorMatrixFilter", "FragmentFilter"});
}

/// Gives display objects filters, which apply in the order given. An object loses them all when it leaves
/// its parent or the stage. Distances are in layer units.
namespace Filters {

struct Blur {
    double blurX = 1;
    double blurY = 1;
    /// Keeps showing the first blurred picture while the object changes, as behind a pop-up.
    bool frozen = false;
};

struct Glow {
    engine::Rgb color = engine::white;
    double strength = 1;
    double blur = 1;
};

struct Tint {
    engine::Rgb color = engine::white;
    double amount = 1;
};

/// Changes nothing, but has the object drawn as one picture.
struct Fragment {};

std::shared_ptr<engine::BlurFilter> ApplyFilter(engine::DisplayObject& target, const Blur& blur);
std::shared_ptr<engine::GlowFilter> ApplyFilter(engine::DisplayObject& target, const Glow& glow);
std::shared_ptr<engine::ColorMatrixFilter> ApplyFilter(engine::DisplayObject& target, const Tint& tint);
std::shared_ptr<engine::Filter> ApplyFilter(engine::DisplayObject& target, Fragment);

/// Removes the filters of that object and type; what is left out matches every filter.
void RemoveFilters(const engine::DisplayObject* target = nullptr, std::optional<FilterType> type = {});
void RemoveFilter(const engine::Filter& filter);

/// "BlurFilter:1, ColorMatrixFilter:3".
[[nodiscard]] std::string GetFiltersDebugDisplay();

} // namespace Filters

} // namespace wickerlore
