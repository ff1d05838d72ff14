#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Pop-ups that ask the player to write to us, rate the game or share it.
namespace wickerlore::PopUps {

void FeedbackPopUp(std::string emailInputText = {}, std::string messageInputText = {});

void RatingsRequestPopUp();
void MysteryCharacterRatingsRequestPopUp();
void AlienRatingsRequestPopUp(std::string message);

/// Offers the ways to share a card. `onComplete` runs once, however the player leaves.
void SelectShareThisMethodPopUp(std::string_view cardID, std::function<void()> onComplete = {});

} // namespace wickerlore::PopUps
