/*
 * Makes a tap select this tab and deselect the other tabs of its row before the click function
 * runs. The row is looked up afresh at each selection, so tabs may join or leave their parent
 * between taps.
 */
#include "ui/widgets/buttons/TabButton.h"

#include "core/InputLock.h"
#include "ui/theme/InterfaceTheme.h"

#include <typeinfo>
#include <utility>

namespace wickerlore {

TabButton::TabButton(std::string id, engine::Size size, ClickHandler<TabButton> onClickFunction)
    : _id(std::move(id)), _onClickFunction(std::move(onClickFunction)) {
    InterfaceTheme::Skin(*this);
    SetSize(size.width, size.height);
    App::OnTap(*this, this, [this] { SelectThis(); });
}

void TabButton::SelectThis(bool triggerOnClickFunction) {
    const auto pinned = Pin();
    const std::vector<TabButton*> others = OtherTabs();
    for (TabButton* other : others) {
        other->SetSelected(false);
    }
    // With other tabs this is true whatever the old state; alone, the tab flips.
    SetSelected(!others.empty() || !IsSelected());
    if (triggerOnClickFunction) {
        _onClickFunction(*this);
    }
}

std::vector<TabButton*> TabButton::OtherTabs() const {
    std::vector<TabButton*> others;
    if (!Parent()) {
        return others;
    }
    for (const auto& child : Parent()->Children()) {
        // The exact class must match, so a tab of a derived class belongs to another row, and the
        // cast below holds.
        if (engine::DisplayObject& sibling = *child; &sibling != this && typeid(sibling) == typeid(*this)) {
            others.push_back(static_cast<TabButton*>(&sibling));
        }
    }
    return others;
}

} // namespace wickerlore
