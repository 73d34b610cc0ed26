#pragma once

#include <string>
#include <vector>

#include "analytics/backend/ABTestService.h"
#include "analytics/backend/EventService.h"

namespace VezodOdod::Ravo {

// Takes part in every test that the backend runs, for the web app. A
// group's name is its test's, an underscore and a suffix.
class LumoAbTests : public Owner, public IAsyncStartable {
 public:
  LumoAbTests(RavoRequests& requests, EventDataService& eventDataService,
              EventService& eventService, ABTestService& abTestService)
      : _networkRequests(requests),
        _eventDataService(eventDataService),
        _eventService(eventService),
        _abTestService(abTestService) {}

  // Waits for a connection. If it fails, nothing is published in this run.
  Task<> StartAsync(CancellationToken cancellation) override;

  PublishedAbTests& ActiveAbTest() { return _activeAbTest; }
  bool AbTestsSyncronized = false;
  // Whether more than one version of the app has run here.
  bool IsOldUser = false;

  // Puts `variant` in place of its test's group, for this run, and raises `VariantInjected`: the
  // web app then needs its data again.
  void InjectAbTestVariant(const std::string& variant);
  Event<> VariantInjected;

  // Whether all begin with the same "major.minor". Throws when none has one.
  static bool HasOnlyOneMinorVersion(const std::vector<std::string>& versions);

 private:
  void CheckNewUser();
  Task<AbTestGroups> GetAbVariants(std::vector<DataModel::AbTest> tests, AbTestGroups known);
  void OnAbTestReception(const AbTestGroups& groups);
  // Each group once in the life of the installation.
  void SendAllAbTestEvents(const AbTestGroups& groups);

  RavoRequests& _networkRequests;
  EventDataService& _eventDataService;
  EventService& _eventService;
  ABTestService& _abTestService;
  PublishedAbTests _activeAbTest{std::make_shared<AbTestGroups>()};
  KeyValueStorage _playerStorage{"LumoAbTest"};
  InternetChecker _internetChecker;
};

}  // namespace VezodOdod::Ravo
