#pragma once

#include "model/save/UserStructure.h"

namespace wickerlore {

/// A made-up player at chapter 19. The developer console stores it in the older form, to try the conversion.
[[nodiscard]] UserStructure SampleRecord();

} // namespace wickerlore
