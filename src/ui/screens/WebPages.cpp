/*
 * Completes page addresses and opens them in the browser once the connection check has answered.
 */
#include "ui/screens/WebPages.h"

#include "core/connectivity/InternetChecker.h"
#include "engine/device/Links.h"

namespace VelmoCore::UI::WebPages {

std::string AddressOf(const std::string& page) {
  // `/terms.html` gets the server in front; text without a leading slash passes unchanged.
  return page.starts_with('/') ? Application::Launch().server + page : page;
}

void OpenOrElse(const std::string& page, Callback<> offline) {
  // Captures copies, as the answer may come after this function has returned.
  auto open = [page, offline](bool online) { online ? Links::Open(AddressOf(page)) : offline(); };
  UtilsLocal::InternetConnection::InternetChecker::Instance()->CheckConnection(
      {offline.GetOwner(), open});
}

}  // namespace VelmoCore::UI::WebPages
