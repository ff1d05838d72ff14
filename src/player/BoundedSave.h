#pragma once

#include "model/save/SafeJson.h"
#include "model/save/SaveText.h"
#include "model/save/UserStructure.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>

namespace wickerlore::UserData {

/// The record's save text in at most `limit`, as `measure` counts it, for the device or the account. What is
/// not the game's own is left out, largest first, until the rest fits, and each value left out is logged.
/// None when even the game's own values pass the bound.
[[nodiscard]] std::optional<std::string> BoundedSaveText(const UserStructure& user,
                                                         std::size_t limit = SafeJson::maxBytes,
                                                         TextMeasure measure = OwnBytes);

/// One log line for each value that a text within `limit` left out, once in a run for each value and bound.
void TraceLeftOut(std::span<const LeftOut> leftOut, std::size_t limit = SafeJson::maxBytes);

} // namespace wickerlore::UserData
