#include "utils/Random.h"

#include <limits>
#include <random>

namespace wickerlore {

Random::Random(std::uint64_t seed) : _source(std::mt19937_64(seed)) {}

Random::Random(BitSource source) : _source(std::move(source)) {}

double Random::Next() {
    // The standard distributions differ between libraries, so the fraction is made by hand from the top bits.
    constexpr int fractionBits = std::numeric_limits<double>::digits;
    constexpr double step = 1.0 / static_cast<double>(std::uint64_t{1} << fractionBits);
    return static_cast<double>(_source() >> (64 - fractionBits)) * step;
}

} // namespace wickerlore
