#pragma once

#include "utils/EnumText.h"

namespace wickerlore {

enum class SpecialOffer { SignUp, RatingsRequest };

constexpr auto TextsOf(SpecialOffer) {
    return std::to_array<std::string_view>({"Sign Up", "Ratings Request"});
}

namespace PopUps {

/// Makes the offer and leaves a notice in the record, which keeps the offer quiet for two weeks.
void ShowSpecialOffer(SpecialOffer offer);

} // namespace PopUps
} // namespace wickerlore
