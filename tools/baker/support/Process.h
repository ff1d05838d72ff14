#pragma once

#include <string>
#include <vector>

namespace baker {

/// Runs a program, never through a shell, and returns all that it printed. Throws unless it succeeds.
std::string RunProgram(std::vector<std::string> command);

} // namespace baker
