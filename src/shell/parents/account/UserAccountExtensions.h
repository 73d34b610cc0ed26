// Checks and shortens e-mail addresses for the parents' screens.
#pragma once

#include <string>

namespace UserAccountExtensions {

bool IsValidEmail(const std::string& email);
// The first `maxLength` characters and "...", when it is longer.
std::string CutEmail(const std::string& email, int maxLength);

}  // namespace UserAccountExtensions
