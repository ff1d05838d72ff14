#pragma once

#include "controls/layout/LayoutGroup.h"

#include <memory>

namespace wickerlore {

using controls::LayoutKind;
using engine::HorizontalAlign;
using engine::VerticalAlign;

namespace Layout {

/// A new container, not yet added anywhere: a `LayoutGroup`, unless a scroll container or list is named.
template <typename Container = controls::LayoutGroup>
[[nodiscard]] std::shared_ptr<Container> CreateLayoutContainer(const controls::LayoutProperties& properties) {
    return std::make_shared<Container>(properties);
}

} // namespace Layout
} // namespace wickerlore
