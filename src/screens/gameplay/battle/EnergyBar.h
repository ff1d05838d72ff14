#pragma once

#include "ui/widgets/EnhancedProgressBar.h"

namespace wickerlore {

struct Character;

/// A fighter's remaining energy, in figures and as a bar that changes colour as it runs low.
class EnergyBar final : public EnhancedProgressBar {
public:
    explicit EnergyBar(std::string icon);

    void Show(const Character& fighter);
};

} // namespace wickerlore
