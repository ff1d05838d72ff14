/*
 * Rounds the time left to whole gems before clamping, so even a sentence with 0 seconds left costs
 * 1.
 */
#include "model/formulas/Fines.h"

#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore::Fines {

double GetPrisonFine(double prisonTime) {
    constexpr double secondsPerGem = 600;
    constexpr double leastFine = 1;
    constexpr double greatestFine = 100;
    return std::clamp(Maths::Round(prisonTime / secondsPerGem), leastFine, greatestFine);
}

} // namespace wickerlore::Fines
