#pragma once

#include "ui/choices/ChoiceButtonObject.h"
#include "ui/choices/ChoiceTerms.h"

#include <memory>

namespace wickerlore {

/// A choice as it stood when it was tapped. Its row may be reused or disposed before the player has
/// confirmed a price, and what is paid and run must still be what the player was asked about.
struct ChoiceSelection {
    std::shared_ptr<ChoiceButtonRenderer> row;
    ChoiceButtonObject choice;
    ChoiceTerms terms;
};

/// A locked choice explains itself. Any other closes the shown pop-up, has a price in gems or magic scrolls
/// confirmed and paid, and runs its action.
void ChoiceSelected(const ChoiceSelection& selection);

} // namespace wickerlore
