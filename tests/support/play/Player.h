#pragma once

#include "core/navigation/ScreenName.h"
#include "support/play/Driver.h"
#include "support/play/Saves.h"

#include <functional>

namespace wickerlore::play {

/// The driver as a scenario uses it: it finds things on the screen by what they show. Whatever it cannot find
/// or wait for throws, with the screen's contents in the message.
///
/// A label is part of a text, or the whole name of a texture. While a pop-up shows, only the pop-up counts.
/// With WICKERLORE_SIZE=1080x2340 in the environment, scenarios play at that size.
class Player : public Driver {
public:
    /// Starts a first launch, or one from `save`, and waits until the main screen is ready. Outside mode
    /// "Release" it answers the mode's notice on the way.
    explicit Player(DriverOptions options = {});
    explicit Player(const UserStructure& save, DriverOptions options = {});

    /// Fails the test if the game asked for an asset or a text that does not exist, or a clock function
    /// threw.
    ~Player();

    /// The way from a start, or a `Restart`, to the main screen.
    void WaitForMain();

    /// Quits, lets `secondsAway` pass on the device clock, starts again and waits for the main screen.
    void ComeBackAfter(double secondsAway);

    /// Passes frames until `condition` holds, for `seconds` at most.
    void WaitUntil(const std::function<bool()>& condition, double seconds = 30);
    void WaitFor(std::string_view label, double seconds = 30);

    /// The frontmost match; a text that is just the label wins over one that contains it.
    [[nodiscard]] std::optional<Item> Find(std::string_view label) const;
    [[nodiscard]] bool Sees(std::string_view label) const { return Find(label).has_value(); }

    /// Taps the middle of what shows the label.
    void TapOn(std::string_view label);

    /// Waits until a pop-up answers taps, then taps the label in it: a choice, or any part of one without.
    void Choose(std::string_view label);

    /// Closes pop-ups until none shows, by the last choice of those that have choices. Gives their texts.
    std::vector<std::string> DismissAll();

    /// Drags the list under the middle of the screen upward until the label shows whole, and on the gameplay
    /// screen clear of the bottom row.
    void ScrollTo(std::string_view label);

    /// Taps the top button that leads to a hosted screen, and waits until that is ready.
    void Open(ScreenName screen);

    /// Taps a row that costs gems or magic scrolls, scrolling to it first, and agrees to pay.
    void Buy(std::string_view label);

    /// Taps the scene, a little above the bottom row.
    void TapScene(int times = 1);

    /// The video that was just asked for: sits through it, or taps its close button after a second.
    void WatchVideo();
    void LeaveVideo();

    /// The live record's game state, and the played character's state in it.
    [[nodiscard]] const AppVars& Vars() const;
    [[nodiscard]] const CharacterVars& Character() const;
    [[nodiscard]] double Money() const { return Character().currencies.mainCurrency.Value(); }

    /// The record as the store holds it, which is what a crash would leave.
    [[nodiscard]] UserStructure Stored();

    /// The sounds started since the last call.
    [[nodiscard]] std::vector<std::string> Heard() { return Device().TakeSoundsStarted(); }

    /// With WICKERLORE_SHOTS=FOLDER in the environment, writes a screenshot of that name there.
    void Snap(const std::string& name);

    /// Every text on the screen, for a failure's message.
    [[nodiscard]] std::string Describe() const;

private:
    [[nodiscard]] Item Require(std::string_view label) const;
};

} // namespace wickerlore::play
