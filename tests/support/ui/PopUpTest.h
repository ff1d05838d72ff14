#pragma once

#include "support/play/Look.h"
#include "support/ui/UiTest.h"

#include <optional>
#include <string_view>

namespace wickerlore {

/// For tests that read pop-ups and rows as a player does. A label is part of a text, or of a texture's name.
/// While a pop-up shows, only the pop-up counts.
class PopUpTest : public UiTest {
protected:
    /// Long enough for a pop-up's appear animation.
    static constexpr double settleSeconds = 0.4;

    PopUpTest();

    [[nodiscard]] static bool IsPopUpShowing();
    /// The frontmost match.
    [[nodiscard]] static std::optional<play::Item> Find(std::string_view label);
    [[nodiscard]] static bool Sees(std::string_view label) { return Find(label).has_value(); }

    /// Lets a pop-up appear first. Throws when nothing shows the label.
    void TapOn(std::string_view label);
    /// Taps the choice whose text has that key.
    void Choose(std::string_view textID);
    /// Lets a pop-up appear first.
    void TapBesidePopUp() {
        Wait(settleSeconds);
        Tap({2, 2});
    }

    /// The hosted screen, "Treasure Shop".
    BareHostedScreen& screen;
};

} // namespace wickerlore
