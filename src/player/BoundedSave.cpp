#include "player/BoundedSave.h"

#include "core/Debug.h"
#include "core/RunLocal.h"
#include "model/save/SaveText.h"

#include <set>
#include <utility>

namespace wickerlore::UserData {
namespace {

/// The values already logged as left out, each with its bound. A value too large for a bound stays left out
/// at every save of the run, and the log would otherwise repeat it until older lines are gone.
struct LoggedLeftOut {
    std::set<std::pair<std::string, std::size_t>, std::less<>> keys;
};

} // namespace

std::optional<std::string> BoundedSaveText(const UserStructure& user, std::size_t limit,
                                           TextMeasure measure) {
    BoundedText bounded = SerializeWithin(user, limit, measure);
    TraceLeftOut(bounded.leftOut, limit);
    if (!bounded.text) {
        Debug::Trace("[UserData] The game's own values pass the bound of {} bytes", limit);
    }
    return std::move(bounded.text);
}

void TraceLeftOut(std::span<const LeftOut> leftOut, std::size_t limit) {
    auto& logged = RunLocal<LoggedLeftOut>().keys;
    for (const LeftOut& one : leftOut) {
        if (!logged.emplace(one.key, limit).second) {
            continue;
        }
        Debug::Trace("[UserData] Left {} out of the save text, {} bytes, to keep it within {} bytes", one.key,
                     one.bytes, limit);
    }
}

} // namespace wickerlore::UserData
