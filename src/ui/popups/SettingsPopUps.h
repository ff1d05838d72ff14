#pragma once

#include <string>

/// Pop-ups through which the player changes settings and reads about the game.
namespace wickerlore::PopUps {

void ShowSettingsPopUp();
void AboutPopUp();
void ThemeSelectionPopUp();
void StatisticsPopUp();

/// Shows nothing while there is only one language.
void LanguageSelectPopUp(bool includeBackOption = false);

/// Tells a player who registered through Facebook the password that was made for the account.
void GeneratedPasswordPopUp(const std::string& generatedPassword);

} // namespace wickerlore::PopUps
