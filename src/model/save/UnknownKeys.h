#pragma once

#include <map>
#include <string>

namespace wickerlore {

/// Keys of a stored object that another version of the game wrote, each with its value's JSON text as it was
/// read. They are carried along and written back byte for byte, so each text must be JSON.
using UnknownKeys = std::map<std::string, std::string>;

} // namespace wickerlore
