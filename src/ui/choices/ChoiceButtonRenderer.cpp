/*
 * Turns a row's data into a drawn button, and a tap into a selection. The terms are worked out
 * when the data is committed and kept, so a tap is judged by the same price and lock that the row
 * shows.
 */
#include "ui/choices/ChoiceButtonRenderer.h"

#include "core/InputLock.h"
#include "player/UpgradeLevels.h"
#include "ui/choices/ChoiceButton.h"
#include "ui/choices/ChoiceSelection.h"

namespace wickerlore {

ChoiceButtonRenderer::ChoiceButtonRenderer(double width) : _button(Add<ChoiceButton>(width)) {
    SetWidth(width);
    App::OnTap(*this, this, [this] { Select(); });
}

void ChoiceButtonRenderer::Select() {
    if (const ChoiceButtonObject* choice = Choice()) {
        ChoiceSelected({.row = Pin<ChoiceButtonRenderer>(), .choice = *choice, .terms = _terms});
    }
}

const ChoiceButtonObject* ChoiceButtonRenderer::Choice() const {
    return std::get_if<ChoiceButtonObject>(Data());
}

void ChoiceButtonRenderer::commitData() {
    // Relies on `ChoiceList` to send only choices to this renderer: for a ready-made row
    // `Choice()` is null.
    const ChoiceButtonObject& choice = *Choice();
    std::optional<double> level;
    if (!choice.choiceUpgradeID.empty()) {
        level = UserData::GetChoiceUpgradeLevel(choice.choiceUpgradeID);
    }
    _terms = GetChoiceTerms(choice, level);
    _button->Show(choice, _terms);
    SetHeight(_button->Height());
}

} // namespace wickerlore
