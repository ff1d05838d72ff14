#include "player/BoundedSave.h"

#include "core/Debug.h"
#include "model/save/SaveText.h"

namespace wickerlore::UserData {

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
    for (const LeftOut& one : leftOut) {
        Debug::Trace("[UserData] Left {} out of the save text, {} bytes, to keep it within {} bytes", one.key,
                     one.bytes, limit);
    }
}

} // namespace wickerlore::UserData
