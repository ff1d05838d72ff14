#pragma once

#include <cstdint>
#include <functional>

namespace wickerlore {

/// A source of chance. It cannot be copied, because a copy would repeat the original's numbers.
class Random {
public:
    /// Gives 64 uniformly random bits with each call.
    using BitSource = std::function<std::uint64_t()>;

    /// The same seed gives the same numbers on every machine. Not for secrets.
    explicit Random(std::uint64_t seed);

    /// Draws every number from `source`, such as the system's secure one.
    explicit Random(BitSource source);

    Random(Random&&) = default;
    Random& operator=(Random&&) = default;

    /// Uniform in [0, 1).
    [[nodiscard]] double Next();

private:
    BitSource _source;
};

} // namespace wickerlore
