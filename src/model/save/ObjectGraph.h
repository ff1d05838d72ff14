#pragma once

#include "model/save/UserStructure.h"

#include <optional>
#include <string>
#include <string_view>

/// The binary form in which earlier versions stored the record. Every count and number is big-endian.
///
///     graph    = "WLOG" value
///     value    = 0 (null) | 1 (false) | 2 (true) | 3 double | 4 u64 | 5 text
///              | 6 u32 value...  (list) | 7 u32 (text value)...  (object)
///              | 8 text text  (the class alias "OffsetNumber" or "Character", and the object's field bytes)
///     text     = u32 byte...
///
/// Field bytes are the saved fields in order: a number as a double, a boolean as one byte, a text as a u16
/// count and that many bytes. A character's last field, its species, is written but was never read back.
namespace wickerlore::ObjectGraph {

[[nodiscard]] std::string Encode(const UserStructure& user);

/// The save text for a stored graph, or none when the bytes are not one.
[[nodiscard]] std::optional<std::string> ToSaveText(std::string_view bytes);

} // namespace wickerlore::ObjectGraph
