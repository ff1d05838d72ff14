#pragma once

#include "screens/MainInterface.h"

namespace wickerlore {

/// Shows the milestones reached, what they are worth, and the aliens met.
class Milestones final : public MainInterface {
public:
    using MainInterface::MainInterface;

    void Load(const std::optional<ScreenSettings>& settings) override;
};

} // namespace wickerlore
