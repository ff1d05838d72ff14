/*
 * Shows speech bubbles beside a target and takes them away after a time or on a tap.
 * PopOutWithTimeout adds the bubble to the main screen, places it by its and the target's sizes,
 * shifts it by the caller's offsets, and then sets up its removal. Without a given timeout, the
 * time comes from the length of the text with its tags left out.
 */
#include "ui/graphics/PopOuts.h"

#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/display/Position.h"
#include "core/navigation/Screens.h"
#include "core/timing/GameJuggler.h"
#include "utils/Maths.h"
#include "utils/Strings.h"

#include <algorithm>

namespace wickerlore::PopOuts {

namespace {

constexpr const char* timeoutID = "popOutTimeOutDelayedCall";
constexpr double charactersPerSecond = 10;
constexpr double shortestTimeout = 2;
constexpr double longestTimeout = 5;

/// -1, 0 or 1 each way.
engine::Point DirectionOf(PopOutPosition position) {
    // This relies on the order of PopOutPosition, row by row from the top left. BottomLeft is 6,
    // so column 0 and row 2 give the direction (-1, 1).
    constexpr int columns = 3;
    const int column = static_cast<int>(position) % columns;
    const int row = static_cast<int>(position) / columns;
    return {column - 1.0, row - 1.0};
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // A tag is a '<' whose next angle bracket is a '>' with something in between. Other
        // brackets are kept as text, so "<b>Hi</b> 1 < 2" becomes "Hi 1 < 2", and "<>" stays as it
        // is.
        const std::size_t end = text[at] == '<' ? text.find_first_of("<>", at + 1) : std::string_view::npos;
        if (end != std::string_view::npos && text[end] == '>' && end > at + 1) {
            at = end;
        } else {
            plain += text[at];
        }
    }
    return plain;
}

void PlaceBeside(PopOut& popOut, const engine::DisplayObject& target, PopOutPosition position) {
    const engine::Point targetCenter =
        Position::GetGlobalXY(target) + engine::Point{target.Width() / 2, target.Height() / 2};
    const engine::Point direction = DirectionOf(position);
    // The pivot must be central before the position is set, since the sum below gives the bubble's
    // centre. For a target 100 wide centred at 200 and a bubble 60 wide, CenterRight gives 200 +
    // 160 / 2 = 280, so the bubble starts at 250, right at the target's edge.
    popOut.CenterPivot();
    popOut.SetPosition(targetCenter.x + direction.x * (target.Width() + popOut.Width()) / 2,
                       targetCenter.y + direction.y * (target.Height() + popOut.Height()) / 2);
}

} // namespace

std::shared_ptr<PopOut> PopOutWithTimeout(const PopOutProperties& properties, PopOutPosition position,
                                          const engine::DisplayObject& target, const Dismissal& dismissal) {
    auto popOut = App::CurrentMain().Container().Add<PopOut>(properties);
    PlaceBeside(*popOut, target, position);
    popOut->SetPosition(popOut->Position() + engine::Point{properties.xOffset, properties.yOffset});

    // The timer and a tap share this removal.
    const auto remove = [&bubble = *popOut] {
        GameJuggler::RemoveContentByID(timeoutID);
        bubble.Dispose();
    };
    const double timeout = dismissal.timeout ? *dismissal.timeout : GetVariableTimeout(properties.text);
    if (timeout > 0 && !GameJuggler::GetContentByID(timeoutID)) {
        GameJuggler::DelayCall(timeoutID, timeout, popOut->Guard(remove));
    }
    popOut->SetTouchable(dismissal.isTouchable);
    App::OnTap(*popOut, popOut, remove);
    return popOut;
}

double GetVariableTimeout(std::string_view text) {
    const std::string plain = WithoutTags(text);
    const double readingTime = static_cast<double>(Strings::Length(plain)) / charactersPerSecond;
    // At 10 characters a second, 35 characters give 3.5 seconds, 12 give 1.2 and are raised to 2,
    // and 80 give 8 and are cut to 5. An empty text gets 2.
    const double seconds = std::clamp(Maths::round2Decimal(readingTime, 1), shortestTimeout, longestTimeout);
    Debug::Trace("Showing for {} for: {}", seconds, plain);
    return seconds;
}

} // namespace wickerlore::PopOuts
