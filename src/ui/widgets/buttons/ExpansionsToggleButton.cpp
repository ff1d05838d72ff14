/*
 * Makes a tab of a fixed size with its picture at a fixed offset, and leaves the ID and the tap
 * handler to `TabButton`.
 */
#include "ui/widgets/buttons/ExpansionsToggleButton.h"

#include "core/Assets.h"
#include "engine/display/Image.h"

#include <utility>

namespace wickerlore {
namespace {

constexpr engine::Size buttonSize{102, 46};
constexpr engine::Point iconPosition{3, 2};

} // namespace

ExpansionsToggleButton::ExpansionsToggleButton(Settings settings)
    : TabButton(std::move(settings.ID), buttonSize, std::move(settings.onClickFunction)) {
    const auto icon = Assets::CreateImage(settings.icon);
    icon->SetPosition(iconPosition);
    AddChild(icon);
}

} // namespace wickerlore
