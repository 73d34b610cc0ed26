/*
 * Keeps the one host that placements go to. Host() chooses between it and the fallback on each
 * call, so a reference taken before SetHost goes on naming the earlier host.
 */
#include "shell/services/Placements.h"

namespace {

class NoWebApp : public IPlacementHost {
  static Task<> Decline(std::string_view placement) {
    Log::Info("[Placements] No web app for '{}'", placement);
    return {};
  }

  Task<> ShowCustomPlacementAsync(std::string name, CancellationToken, std::string) override {
    return Decline(name);
  }
  Task<> ShowPlacementMainScreenStartAsync(CancellationToken) override {
    return Decline("mainScreenStart");
  }
  Task<> ShowPlacementMainScreenReturnAsync(CancellationToken) override {
    return Decline("mainScreenReturn");
  }
  Task<> ShowPlacementAuthAsync(CancellationToken, std::string) override {
    return Decline("authButtonTap");
  }
  void SetCurrentIsland(const std::string&) override {}
  // False means that no shortcut was performed, which is the plain answer when there is nobody to
  // perform it.
  Task<bool> TryListenActions() override { return Completed(false); }
} noWebApp;

Ref<IPlacementHost> webApp;

}  // namespace

void Placements::SetHost(Ref<IPlacementHost> host) { webApp = host; }
// Setting an empty Ref brings the fallback back.
IPlacementHost& Placements::Host() { return webApp ? *webApp : noWebApp; }
