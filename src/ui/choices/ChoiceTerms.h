#pragma once

#include "ui/choices/ChoiceButtonObject.h"

#include <optional>
#include <string>

namespace wickerlore {

/// What a choice comes to at its present level.
struct ChoiceTerms {
    /// None for a choice that keeps no level.
    std::optional<double> level;
    bool isAtCap = false;
    bool isLocked = false;
    std::string lockedMessage;
    /// With the steady increase. At the cap it is 0 and has no type.
    double price = 0;
    std::optional<Currency> priceType;

    [[nodiscard]] bool HasPriceTag() const { return price != 0 && priceType.has_value(); }
};

[[nodiscard]] ChoiceTerms GetChoiceTerms(const ChoiceButtonObject& choice, std::optional<double> level);

} // namespace wickerlore
