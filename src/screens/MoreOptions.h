#pragma once

#include "screens/MainInterface.h"

namespace wickerlore {

/// The volume sliders, and a row for every other setting and service.
class MoreOptions final : public MainInterface {
public:
    using MainInterface::MainInterface;

    void Load(const std::optional<ScreenSettings>& settings) override;
};

} // namespace wickerlore
