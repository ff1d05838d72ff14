/*
 * Builds choices with their usual settings already filled in; a field that a builder leaves out
 * keeps the default given in its declaration.
 */
#include "ui/choices/ChoiceButtonObject.h"

#include <utility>

namespace wickerlore {

ChoiceButtonObject SlimChoice(std::string textID, ChoiceAction onClickFunction) {
    return SlimIconChoice(std::move(textID), {}, std::move(onClickFunction));
}

ChoiceButtonObject SlimIconChoice(std::string textID, std::string icon, ChoiceAction onClickFunction) {
    return {.textID = std::move(textID),
            .icon = std::move(icon),
            .style = ChoiceStyle::Slim,
            .onClickFunction = std::move(onClickFunction)};
}

// Works on its own copy, so a choice that the caller keeps is not marked along with it.
ChoiceButtonObject WayOut(ChoiceButtonObject choice) {
    choice.isWayOut = true;
    return choice;
}

ChoiceButtonObject SlimCaptionChoice(std::string caption, ChoiceAction onClickFunction) {
    return {.textID = UFS::passValues,
            .textIDVars = {std::move(caption)},
            .style = ChoiceStyle::Slim,
            .onClickFunction = std::move(onClickFunction)};
}

} // namespace wickerlore
