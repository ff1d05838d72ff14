#pragma once

#include "ui/choices/ChoiceButtonObject.h"
#include "ui/widgets/Validation.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wickerlore {

enum class PopUpInputType { TextInput, TextArea };

/// One text input of a form.
struct PopUpInputData {
    /// What `PopUpsManager::InputText` finds it by.
    std::string name;
    PopUpInputType type = PopUpInputType::TextInput;
    std::string text;
    /// 0 for no limit.
    int maxChars = 0;
    bool displayAsPassword = false;
    /// The placeholder.
    std::string fadedName;
    /// A text that fails it turns red. The form still has to check what it reads back.
    Validation::Check validationCheckFunction = nullptr;
};

enum class PopUpParticles { None, FireworksRepeating };

/// A request for a pop-up. Its rows, top to bottom: title or portrait header, message, additional content,
/// inputs, choices. The display objects stay the caller's, and may be shown again in a later pop-up.
struct PopUpData {
    /// Reported as a screen view when the request is made.
    std::string analyticsScreenViewName;

    std::string title;
    std::string message;
    std::optional<double> titleFontSizeMultiplier;
    std::optional<double> messageFontSizeMultiplier;
    bool messageIsHtmlText = false;
    std::optional<std::uint32_t> messageFontColor;
    /// A portrait beside the title, which makes the message that character's speech.
    std::shared_ptr<engine::DisplayObject> headerImage;
    std::shared_ptr<engine::DisplayObject> additionalContent;
    std::vector<PopUpInputData> inputsArray;
    /// With choices the pop-up closes through one of them only; without, on a tap anywhere.
    ChoiceItems choices;

    /// Adds an info button that calls it.
    std::function<void()> addInfo;
    /// Runs each time the pop-up is shown.
    std::function<void()> onClickFunction;

    /// Seconds during which the pop-up cannot be closed.
    double waitPeriod = 0;
    /// Shows the "next" icon although there are choices.
    bool showDismissMessage = false;
    /// The width of the content; 0 for the standard one.
    double popUpWidth = 0;
    double layoutGap = 5;
    bool hasFrame = true;
    bool fadeIn = true;
    bool showOverlay = true;
    double overlayAlpha = 0.75;
    bool blurBackground = true;
    PopUpParticles particleEffectType = PopUpParticles::None;

    /// When it has to wait, it waits at the front of the queue.
    bool hasDisplayPriority = false;
    /// Pushes the shown pop-up aside, which comes back afterwards.
    bool displayOverExistingPopUp = false;
};

} // namespace wickerlore
