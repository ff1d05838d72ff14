#pragma once

#include <string>

/// The developer's tool that writes cards as PNG files into the desktop folder "wickerlore-cards".
namespace wickerlore::Cards {

void CaptureAllCards();
/// Writes the card, drawn as owned, once its portrait has loaded.
void CaptureCard(const std::string& cardID, double newScale = 1);

} // namespace wickerlore::Cards
