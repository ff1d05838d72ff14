#pragma once

#include <stdexcept>

namespace wickerlore::monkey {

/// Something that must never happen in play has happened.
class Finding : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

} // namespace wickerlore::monkey
