/*
 * Keeps a number beyond the range of a double as a value and a power of ten. Results enter through
 * `SetValue`, which floors small ones and passes those at the limit or above to `Overflow`, where
 * the value is traded for a higher offset. `Restore` bypasses both, so that loading raises no
 * flag.
 */
#include "model/OffsetNumber.h"

#include "model/Settings.h"
#include "utils/ConwayWechslerSystem.h"

#include <algorithm>
#include <cmath>

namespace wickerlore {

OffsetNumber OffsetNumber::Restore(const Fields& fields) {
    OffsetNumber number;
    number._fields = fields;
    return number;
}

void OffsetNumber::SetValue(double value) {
    if (value >= App::absoluteMaxNumber) {
        Overflow();
    } else if (!std::isnan(value) && !IsAtMaximumOffset()) {
        // Once there is an offset, a result of 0.3 is stored as 1.
        const double lowest = _fields.offset > 0 ? 1 : 0;
        _fields.baseValue = std::max(lowest, value);
    }
}

void OffsetNumber::Overflow() {
    if (!IsAtMaximumOffset()) {
        _fields.offset += ConwayWechslerSystem::offsetAmount;
    }
    // Tested again because the step above may just have reached the top, in which case only the
    // maximum flag is raised.
    if (IsAtMaximumOffset()) {
        _fields.maximumOffsetReached = true;
    } else {
        _fields.offsetIncreased = true;
    }
    _fields.baseValue = 1;
}

bool OffsetNumber::IsAtMaximumOffset() const {
    return _fields.offset >= ConwayWechslerSystem::maximumPowerOf;
}

std::string WordNumbers::getWordNumbers(const OffsetNumber& number, int decimalPlacesForLowNumbers) {
    return getWordNumbers(number.Value(), {.decimalPlacesForLowNumbers = decimalPlacesForLowNumbers,
                                           .valueOffset = number.Offset()});
}

double WordNumbers::getPowerOf(const OffsetNumber& number) {
    return getPowerOf(number.Value(), number.Offset());
}

std::optional<std::string> WordNumbers::getXAire(const OffsetNumber& number) {
    return getXAire(number.Value(), number.Offset());
}

} // namespace wickerlore
