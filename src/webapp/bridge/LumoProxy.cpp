#include "webapp/bridge/LumoProxy.h"

namespace webapp {

Task<> LumoProxy::ShowCustomPlacementAsync(std::string placementName, CancellationToken token,
                                           std::string payload) {
  Log::Info("Showing CustomPlacement - {}.", placementName);
  _service.SetPlacementName(_currentIsland);
  co_await _service.ShowOnPlacementAsync(placementName, token, payload);
}

Task<> LumoProxy::ShowPlacementMainScreenStartAsync(CancellationToken token) {
  Log::Info("Showing PlacementMainScreenStart.");
  _service.SetPlacementName("MainMenu");
  co_await _service.ShowOnPlacementAsync(PlacementNames::MainScreenStart, token);
}

Task<> LumoProxy::ShowPlacementMainScreenReturnAsync(CancellationToken token) {
  Log::Info("Showing PlacementMainScreenReturn.");
  _service.SetPlacementName("MainMenu");
  co_await _service.ShowOnPlacementAsync(PlacementNames::MainScreenReturn, token);
}

Task<> LumoProxy::ShowPlacementAuthAsync(CancellationToken token, std::string contentId) {
  Log::Info("Showing PlacementAuth.");
  co_await _service.ShowOnPlacementAsync(PlacementNames::AuthButtonTap, token, contentId);
}

Task<bool> LumoProxy::TryListenActions() { return QuickActionsAPI::TryListenActions(); }

std::vector<int> LumoProxy::GetRandomIndexes(const std::string& className, int elementsCount,
                                             int outputCount) {
  auto [entry, added] = _randomIndexes.try_emplace(className);
  if (added) {
    std::vector<int>& indexes = entry->second;
    while (int(indexes.size()) < std::min(outputCount, elementsCount)) {
      int index = Random::Range(0, elementsCount);
      if (std::ranges::find(indexes, index) == indexes.end()) indexes.push_back(index);
    }
  }
  return entry->second;
}

}  // namespace webapp
