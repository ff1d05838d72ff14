#pragma once

namespace wickerlore::Fines {

/// The gems that end a sentence with this many seconds left: one for every ten minutes, from 1 to 100.
[[nodiscard]] double GetPrisonFine(double prisonTime);

} // namespace wickerlore::Fines
