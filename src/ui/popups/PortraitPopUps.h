#pragma once

#include "ui/choices/ChoiceButtonObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Pop-ups in which a character speaks to the player.
namespace wickerlore::PopUps {

struct SpeechOptions {
    ChoiceItems choices;
    bool displayOverExistingPopUp = false;
    std::shared_ptr<engine::DisplayObject> additionalContent;
    bool hasDisplayPriority = false;
    double waitPeriod = 0;
    std::function<void()> afterLastPopUpFunction;
};

void NarratorPopUp(std::string message, SpeechOptions options = {});

/// The robot who reports failures and refusals.
void ErrorPopUp(std::string message, SpeechOptions options = {});

/// The prison's officer.
void PrisonPopUp(std::string message, SpeechOptions options = {});

/// Also notes the encounter in the save record, without saving.
void AlienPopUp(std::string_view alienID, std::string message, SpeechOptions options = {});

} // namespace wickerlore::PopUps
