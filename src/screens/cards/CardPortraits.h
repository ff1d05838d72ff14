#pragma once

#include "core/Assets.h"

/// Portraits are large, so only those around the centred card are kept. Both calls drop all others.
namespace wickerlore::CardPortraits {

/// For the collection's first page, behind the loading overlay.
void LoadFirstCards(std::function<void()> onComplete);

/// Loads those of the owned cards around the named one.
void UpdateLoadedCards(std::string_view centredCardID, Assets::PortraitOptions options);

} // namespace wickerlore::CardPortraits
