// Addresses that lead out of the app, and into it.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"

namespace engine::Links {

// Hands a web or mail address to the desktop's own program, without waiting. Any other kind of
// address, and every address under the driver, only raises `Opened`.
void Open(const std::string& address);
// These have no counterpart on a desktop: they open "market://details?id=<package>" and
// "package:<the app's identifier>".
void OpenStorePage(std::string_view package);
void OpenAppSettings();
Event<const std::string&>& Opened();

// The deep link that the app was started with, if any; and those that come while it runs.
std::string& LaunchAddress();
Event<const std::string&>& DeepLinkActivated();

}  // namespace engine::Links
