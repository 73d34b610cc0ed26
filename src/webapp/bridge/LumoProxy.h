// What the shell, the books and the games announce their moments through, once the web app runs.
#pragma once

#include <map>

#include "shell/services/Placements.h"
#include "webapp/bridge/LumoService.h"
#include "webapp/bridge/QuickActions.h"

namespace webapp {

class LumoProxy : public Owner, public IPlacementHost {
 public:
  explicit LumoProxy(LumoService& service) : _service(service) {}

  Task<> ShowCustomPlacementAsync(std::string placementName, CancellationToken token,
                                  std::string payload) override;
  Task<> ShowPlacementMainScreenStartAsync(CancellationToken token) override;
  Task<> ShowPlacementMainScreenReturnAsync(CancellationToken token) override;
  Task<> ShowPlacementAuthAsync(CancellationToken token, std::string contentId) override;
  void SetCurrentIsland(const std::string& island) override { _currentIsland = island; }
  std::string CurrentIsland() const override { return _currentIsland; }
  // Gives up after a while, so that the menu never waits for ever for the launcher.
  Task<bool> TryListenActions() override;

  // The same `outputCount` distinct indexes below `elementsCount` for each name, all run long.
  // After a sign-in that the web app started; the account's screen listens while it is shown.
  Event<>& UserAuthorized() { return _userAuthorized; }

  std::vector<int> GetRandomIndexes(const std::string& className, int elementsCount,
                                    int outputCount);

 private:
  LumoService& _service;
  std::string _currentIsland = "MainMenu";
  std::map<std::string, std::vector<int>> _randomIndexes;
  Event<> _userAuthorized;
};

}  // namespace webapp
