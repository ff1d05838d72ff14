#pragma once

#include "engine/display/Image.h"

#include <functional>

namespace wickerlore {

/// The information icon in a pop-up's corner.
class InfoButton : public engine::Image {
public:
    explicit InfoButton(std::function<void()> onClickFunction);
};

} // namespace wickerlore
