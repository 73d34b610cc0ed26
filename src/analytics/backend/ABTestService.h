#pragma once

#include <string>

#include "analytics/backend/AbTestGroups.h"
#include "analytics/backend/AnalyticsConfig.h"
#include "core/storage/KeyValueStorage.h"

namespace VezodOdod::Ravo {

// The groups that the backend has assigned to this user. They hold for the life of the
// installation.
class ABTestService : public Owner {
 public:
  ABTestService(RavoRequests& requests, IEventService& eventService, const AnalyticsConfig& config);

  PublishedAbTests& ActiveAbTest() { return _activeAbTest; }
  // Empty when the user is in no group of that test.
  std::string GetAbTestVariant(int abtest) const { return _activeAbTest.Value()->Get(abtest); }

  // Asks for each configured test that has no group yet; then publishes, stores and reports.
  Task<> ReceiveVariants();
  // Tells no observer, and stores nothing.
  void AddExternalActiveAbtests(const AbTestGroups& tests) { _activeAbTest.Value()->Merge(tests); }

 private:
  Task<std::string> GetVariant(const ABTestConfig* test);

  RavoRequests& _ravoRequests;
  IEventService& _eventService;
  const AnalyticsConfig& _analyticsConfig;
  KeyValueStorage _storage{"abtest_data"};
  PublishedAbTests _activeAbTest;
};

}  // namespace VezodOdod::Ravo
