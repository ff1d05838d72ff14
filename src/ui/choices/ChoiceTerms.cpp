/*
 * Works out a choice's lock, message and price at a given level, in one place for both drawing and
 * tapping.
 */
#include "ui/choices/ChoiceTerms.h"

#include "model/Settings.h"
#include "utils/Maths.h"

#include <cmath>

namespace wickerlore {
namespace {

// A `maxLevel` of 0 sets no limit of its own, but the absolute one still holds.
bool IsAtCap(double level, double maxLevel) {
    return (maxLevel != 0 && level >= maxLevel) || level >= App::absoluteMaxNumber;
}

} // namespace

ChoiceTerms GetChoiceTerms(const ChoiceButtonObject& choice, std::optional<double> level) {
    ChoiceTerms terms{.level = level,
                      .isAtCap = level && IsAtCap(*level, choice.maxLevel),
                      .isLocked = choice.status == ChoiceStatus::Locked,
                      .lockedMessage = choice.lockedMessage,
                      .price = std::isnan(choice.price) ? 0 : choice.price,
                      .priceType = choice.priceType};
    if (terms.isAtCap) {
        // Has to run before the price is cleared below, since the wording depends on it.
        if (terms.lockedMessage.empty()) {
            terms.lockedMessage =
                terms.price != 0 ? "There are no more available for purchase" : "There are no more available";
        }
        terms.isLocked = true;
        terms.price = 0;
        terms.priceType.reset();
    } else if (terms.HasPriceTag() && choice.priceSteadyIncrease != 0) {
        // A price of 10 with an increase of 5 comes to 10 + 5 * 3 = 25 at level 3.
        terms.price = Maths::Round(terms.price + choice.priceSteadyIncrease * level.value_or(0));
    }
    return terms;
}

} // namespace wickerlore
