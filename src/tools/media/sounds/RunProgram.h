#pragma once

#include <string>
#include <vector>

namespace tools {

// Runs an installed program, without a shell, and returns all that it printed. Throws
// std::runtime_error when it is missing or fails.
std::string RunProgram(std::vector<std::string> command);

}  // namespace tools
