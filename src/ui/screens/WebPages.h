// The pages that parents' screens open in the browser.
#pragma once

#include <string>

#include "engine/Engine.h"

namespace VelmoCore::UI::WebPages {

inline constexpr const char* Terms = "/terms.html";
inline constexpr const char* Privacy = "/privacy.html";

// A bare path lies on the app's own server.
std::string AddressOf(const std::string& page);

// Checks the connection, then opens the page or else calls `offline`. Neither happens once the
// callback's owner is gone.
void OpenOrElse(const std::string& page, Callback<> offline);

}  // namespace VelmoCore::UI::WebPages
