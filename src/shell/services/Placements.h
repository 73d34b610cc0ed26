// A placement is a named moment at which the web app may show a page. The shell, the books and the
// games announce theirs here; while no web app listens, each is over at once.
#pragma once

#include <string>

#include "core/signals/Signals.h"

// An activity, such as a level or a book, has begun or has been left.
struct ActivityPlacementSignal : ASignal<std::string> {};
struct ActivityExitPlacementSignal : ASignal<> {};
// The round menu is up, so that what is not needed for the start may begin.
struct MenuShownSignal : ASignal<> {};

// What the web app's proxy fills in.
class IPlacementHost {
 public:
  virtual ~IPlacementHost() = default;

  virtual Task<> ShowCustomPlacementAsync(std::string placementName, CancellationToken token,
                                          std::string payload) = 0;
  virtual Task<> ShowPlacementMainScreenStartAsync(CancellationToken token) = 0;
  virtual Task<> ShowPlacementMainScreenReturnAsync(CancellationToken token) = 0;
  virtual Task<> ShowPlacementAuthAsync(CancellationToken token, std::string contentId) = 0;
  // By the name of its `GamesType`.
  virtual void SetCurrentIsland(const std::string& island) = 0;
  // The island that the child entered last.
  virtual std::string CurrentIsland() const { return "MainMenu"; }
  // Performs the launcher shortcut that opened the app, and tells whether there was one.
  virtual Task<bool> TryListenActions() = 0;
};

namespace Placements {

void SetHost(Ref<IPlacementHost> host);
// Never none: without a web app, it is one that only logs what was announced.
IPlacementHost& Host();

}  // namespace Placements
