#pragma once

#include "model/save/UserStructure.h"

#include <string>
#include <vector>

/// The one pass that a game state makes before the game trusts it, whether it was stored on this device, in
/// an earlier version's encoding, or downloaded from the account service.
///
/// It mends what no play could have produced, and nothing else:
/// - every number is finite and not negative (a risk countdown may stand at -1, not started);
/// - a big number obeys its own value rules: from 1e306 up its offset rises, above offset 0 its value is at
///   least 1, its offset is a whole number up to the top one, where its value is 1, and its flags agree.
///   Raising the offset is the currency's limit, which the game handles on its next change, as in play;
/// - chapters and character levels are whole, from 1 to their maxima; upgrade levels are whole and within
///   the caps of their choices; timestamps are whole, and one after any true clock is none; volumes are at
///   most 1; the multi-buy amount is one of its steps;
/// - the current character can be played, the locale is a short code of letters, digits, "-" and "_" (this
///   build may lack it), each character state belongs to its key and has a scene to show, and no name holds a
///   control character;
/// Unknown keys, set-aside entries and every sound value stay exactly as they were.
namespace wickerlore::RecordSweep {

/// One key that the sweep changed, by its path from the game state: "characterVars.NHd69eSI.multiBuy".
struct Mend {
    std::string key;
    std::string was;
    std::string now;

    bool operator==(const Mend&) const = default;
};

/// In the order found, each key once.
using Mends = std::vector<Mend>;

[[nodiscard]] Mends Sweep(AppVars& vars);

/// The highest offset that a big number reaches: the first step of 306 at or above the top power.
[[nodiscard]] double TopOffset();

} // namespace wickerlore::RecordSweep
