/*
 * Shows large amounts as a short number followed by the name of its power of ten, and turns
 * milestone titles back into an index. Amounts go through one shared split into a leading group
 * and a power, so that text, power and title agree on where names begin.
 */
#include "utils/WordNumbers.h"

#include "utils/ConwayWechslerSystem.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

namespace wickerlore::WordNumbers {
namespace {

constexpr double firstNamedNumber = 1e6;
constexpr double groupSize = 1000;
constexpr double digitsPerGroup = 3;

/// An amount as a number below a thousand, times ten to a power.
struct LeadingGroup {
    double value = 0;
    double powerOf = 0;

    // The naming system counts from a thousand, so a million, power 6 here, is asked for as 3.
    [[nodiscard]] std::string Name() const {
        return ConwayWechslerSystem::Generate(powerOf - digitsPerGroup);
    }
};

/// None for an amount that is too small to have a name.
std::optional<LeadingGroup> FindLeadingGroup(double value, double offset) {
    LeadingGroup group{.value = Maths::ToFinite(value), .powerOf = Maths::ToFinite(offset)};
    // A positive offset is enough to earn a name: 5 with offset 6 stays 5 at power 6.
    if (group.value < firstNamedNumber && group.powerOf <= 0) {
        return std::nullopt;
    }
    // 1,234,567 becomes 1,234.567 at power 3, then 1.234567 at power 6. The loop ends because the
    // value was made finite first.
    while (group.value >= groupSize) {
        group.value /= groupSize;
        group.powerOf += digitsPerGroup;
    }
    return group;
}

} // namespace

std::string getWordNumbers(double value, const Options& options) {
    const auto group = FindLeadingGroup(value, options.valueOffset);
    if (!group) {
        return Strings::numberDelimiter(value, {.decimalPrecision = options.decimalPlacesForLowNumbers});
    }
    std::string name = group->Name();
    if (options.wordNameMaxLength > 0) {
        // Only the name is cut; the amount in front of it keeps its full length.
        name = Strings::limitString(name, options.wordNameMaxLength);
    }
    return Strings::numberDelimiter(group->value, {.decimalPrecision = decimalPlacesForBigNumbers}) + " " +
           name;
}

double getPowerOf(double value, double valueOffset) {
    const auto group = FindLeadingGroup(value, valueOffset);
    return group ? group->powerOf : 0;
}

std::optional<std::string> getXAire(double value, double valueOffset) {
    const auto group = FindLeadingGroup(value, valueOffset);
    if (!group) {
        return std::nullopt;
    }
    return group->Name() + "aire";
}

std::optional<double> getXAireIndex(std::string_view title) {
    constexpr std::string_view ending = "aire";
    if (!title.ends_with(ending)) {
        return std::nullopt;
    }
    // "Billionaire" leaves "Billion", which stands for 6 on the naming system's scale, hence index
    // 2. A power below 3 would give an index below 1 and is refused.
    const auto powerOf = ConwayWechslerSystem::PowerOf(title.substr(0, title.size() - ending.size()));
    if (!powerOf || *powerOf < digitsPerGroup) {
        return std::nullopt;
    }
    return *powerOf / digitsPerGroup;
}

} // namespace wickerlore::WordNumbers
