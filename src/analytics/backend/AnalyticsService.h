#pragma once

#include "analytics/backend/ABTestService.h"
#include "analytics/backend/EventService.h"
#include "backend/account/requests/RavoExtensions.h"

namespace VezodOdod::Ravo {

// Starts the backend's analytics.
class AnalyticsService : public Owner, public IInitializable {
 public:
  AnalyticsService(EventDataService& dataService, ABTestService& abTestService,
                   Ravo::EventService& eventService, RavoRequests& requests)
      : _dataService(dataService),
        _abTestService(abTestService),
        _eventService(eventService),
        _ravoRequests(requests) {}

  // Counts the run, before any event.
  void Initialize() override { _dataService.Init(); }

  // Without a fresh list of allowed events the last one stands: were the events service left
  // unstarted, the run's events would wait for it and be lost at the end.
  Task<> InitAsync() {
    try {
      auto events = co_await _ravoRequests.GetEvents();
      _dataService.SetAllowedEvents(RavoExtensions::GetActiveEvents(events.Payload()));
    } catch (const Cancelled&) {
      throw;
    } catch (const std::exception& error) {
      Log::Error("[AnalyticsService] The allowed events are not known. {}", Trim(error.what()));
    }
    _eventService.Init();
    if (_dataService.Data.Session() == 1) _eventService.SendEvent("launch_first_time");
    _eventService.SendEvent("session_start");
    co_await _abTestService.ReceiveVariants();
  }

  IEventService& EventService() const { return _eventService; }
  ABTestService& AbTestService() const { return _abTestService; }
  EventDataService& DataService() const { return _dataService; }

 private:
  EventDataService& _dataService;
  ABTestService& _abTestService;
  Ravo::EventService& _eventService;
  RavoRequests& _ravoRequests;
};

}  // namespace VezodOdod::Ravo
