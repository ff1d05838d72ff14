#include "support/ui/PopUpTest.h"

#include "core/AppState.h"
#include "core/UFS.h"

#include <stdexcept>

namespace wickerlore {

PopUpTest::PopUpTest() : screen(Host(ScreenName::TreasureShop)) {
    Wait(settleSeconds);
}

bool PopUpTest::IsPopUpShowing() {
    return App::State().showingPopUp;
}

std::optional<play::Item> PopUpTest::Find(std::string_view label) {
    std::optional<play::Item> found;
    for (const play::Item& item : play::LookAtGame().items) {
        if (item.inPopUp == IsPopUpShowing() && item.label.find(label) != std::string::npos) {
            found = item;
        }
    }
    return found;
}

void PopUpTest::TapOn(std::string_view label) {
    Wait(settleSeconds);
    const std::optional<play::Item> item = Find(label);
    if (!item) {
        throw std::runtime_error("Nothing shows \"" + std::string(label) + "\".");
    }
    Tap(item->shown.Center());
}

void PopUpTest::Choose(std::string_view textID) {
    TapOn(UFS::Out(textID));
}

} // namespace wickerlore
