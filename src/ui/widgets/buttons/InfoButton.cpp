/*
 * Shows the information texture and registers the given function to run on a tap.
 */
#include "ui/widgets/buttons/InfoButton.h"

#include "core/Assets.h"
#include "core/InputLock.h"

#include <utility>

namespace wickerlore {

InfoButton::InfoButton(std::function<void()> onClickFunction)
    : Image(Assets::GetTexture("icons/medium/info")) {
    App::OnTap(*this, this, std::move(onClickFunction));
}

} // namespace wickerlore
