/*
 * Shows a left or right arrow picked by the direction, and hands the caller's function to the tap
 * handler, keeping no state itself.
 */
#include "ui/widgets/buttons/SceneButton.h"

#include "core/Assets.h"
#include "core/InputLock.h"

#include <utility>

namespace wickerlore {

SceneButton::SceneButton(Direction direction, std::function<void()> onClickFunction)
    : Image(Assets::GetTexture(direction == Direction::Left ? "icons/large/arrow-left"
                                                            : "icons/large/arrow-right")) {
    App::OnTap(*this, this, std::move(onClickFunction));
}

} // namespace wickerlore
