#pragma once

#include <map>
#include <string>

namespace wickerlore {

/// Keys of a stored object that another version of the game wrote, each with its value as JSON text. They are
/// carried along and written back.
using UnknownKeys = std::map<std::string, std::string>;

} // namespace wickerlore
