/*
 * Draws an icon button and, on a tap, picks one reaction from its enabled and selected states and
 * the flags in its settings. Selecting it first clears the other top buttons under the same
 * parent.
 */
#include "ui/widgets/buttons/TopToggleButton.h"

#include "core/InputLock.h"
#include "engine/display/Image.h"
#include "ui/graphics/Images.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/theme/InterfaceTheme.h"

#include <utility>

namespace wickerlore {

TopToggleButton::TopToggleButton(Settings settings)
    : _settings(std::move(settings)), _iconImage(Add<engine::Image>()) {
    InterfaceTheme::Skin(*this);
    SetSize(buttonSize, buttonSize);
    SetIcon(_settings.icon);
    App::OnTap(*this, this, [this] { SelectThis(); });
}

void TopToggleButton::SetIcon(std::string_view icon) {
    Images::ShowTexture(*_iconImage, icon);
    // Centres the icon by its new size, so the texture must be shown first: a width of 31 gives
    // (47 - 31) / 2 = 8.
    _iconImage->SetPosition((buttonSize - _iconImage->Width()) / 2, (buttonSize - _iconImage->Height()) / 2);
}

void TopToggleButton::SelectThis() {
    const auto pinned = Pin();
    // A disabled button with the flag set goes on to the ordinary branches.
    if (!IsEnabled() && !_settings.canBeActivatedWhenButtonDisabled) {
        _settings.lockedOnClickFunction(*this);
    } else if (!IsSelected()) {
        // This clears the button itself too, so it must come before the selection below.
        DeselectSiblings();
        SetSelected(true);
        _settings.onClickFunction(*this);
    } else if (_settings.canBeActivatedWhenButtonSelected) {
        _settings.onClickFunction(*this);
    } else if (!_settings.alreadySelectedMessage.empty()) {
        PopUps::NarratorPopUp(_settings.alreadySelectedMessage);
    }
}

void TopToggleButton::DeselectSiblings() {
    if (!Parent()) {
        return;
    }
    for (const auto& child : Parent()->Children()) {
        if (auto* const sibling = dynamic_cast<TopToggleButton*>(child.get())) {
            sibling->SetSelected(false);
        }
    }
}

} // namespace wickerlore
