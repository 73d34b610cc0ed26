#pragma once

#include <string>

#include "analytics/backend/EventDataService.h"
#include "backend/account/requests/GameCustomDataService.h"
#include "backend/scope/IEventService.h"
#include "core/async/Disposable.h"

namespace VezodOdod::Ravo {

// Queues events on the device and uploads them in batches. A batch is posted once, whatever comes
// of it. Before `Init` has finished an event waits in memory or, when offline, on the disk.
class EventService final : public DisposableWithCts, public IEventService {
 public:
  // Which panels get the events: the first flag that is set counts.
  struct MixPanelUsage {
    bool InfoIsLoaded = false;
    bool BothPanels = false, AppPanelOnly = false, CommonMoreAppsOnly = false;

    ENGINE_RECORD(MixPanelUsage,
                  Fields(InfoIsLoaded, BothPanels, AppPanelOnly, CommonMoreAppsOnly));
  };

  EventService(const AnalyticsConfig& config, InternetChecker& internetChecker,
               EventDataService& eventPrefs, GameCustomDataService& customData)
      : _config(config),
        _internetChecker(internetChecker),
        _eventPrefs(eventPrefs),
        _gameCustomDataService(customData) {}

  // Ends only after the backend's start-up, so that must not wait for it.
  Task<> Init();

  void SendEvent(std::string eventName, Json::Map eventParams = {}) override;
  using IEventService::SetUserProperty;
  void SetUserProperty(const std::string& key, Json value) override;
  void AddExternalProperty(const std::string& key, Json value) override;
  void UpdateExternalProperty(const std::string& key, Json value) override;
  Task<> SendEventsForced() override;

 private:
  Task<bool> ProbeAfter(Task<bool> earlier);
  Task<> Route(std::string eventName, Json::Map eventParams, Task<bool> online);
  void SendToGamePanel(const std::string& eventName, const Json::Map& eventParams,
                       bool commonMoreAppsPanel);

  Task<MixPanelUsage> GetMixPanelUsage();
  void SendNotInitedEvents();

  Task<> SyncEventsAsync();
  Task<> SendDataAsync();
  Json::Map NextBatch() const;
  Task<> SendEventToMixPanel(Json::List records);

  const AnalyticsConfig& _config;
  InternetChecker& _internetChecker;
  EventDataService& _eventPrefs;
  GameCustomDataService& _gameCustomDataService;

  MixPanelUsage _mixPanelUsage;
  CompletionSource<> _initialized;
  Json _commonExternalProperties;
  Task<bool> _lastProbe;
  // Counts this run's events for the app's own panel.
  int _id = 0;
  bool _isInSendingProcess = false;
  int _lockCounter = 0;
};

}  // namespace VezodOdod::Ravo
