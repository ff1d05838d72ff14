#pragma once

#include "engine/display/Image.h"

#include <functional>

namespace wickerlore {

/// An arrow that leads to the scene on its side.
class SceneButton : public engine::Image {
public:
    enum class Direction { Left, Right };

    SceneButton(Direction direction, std::function<void()> onClickFunction);
};

} // namespace wickerlore
