/*
 * Keeps the user's test groups, starting from the stored ones and asking the backend for the rest.
 * ReceiveVariants gathers answers one test at a time, then merges, publishes, saves and reports
 * them together. GetVariant decides each group: forced, refused by the audience rule, or assigned
 * by the backend.
 */
#include "analytics/backend/ABTestService.h"

#include "analytics/backend/Restore.h"

namespace VezodOdod::Ravo {

ABTestService::ABTestService(RavoRequests& requests, IEventService& eventService,
                             const AnalyticsConfig& config)
    : _ravoRequests(requests), _eventService(eventService), _analyticsConfig(config) {
  auto stored = Restore<AbTestGroups>(_storage, AbTestGroups::StorageKey);
  // An empty map stands in when nothing is stored, so Value() can be dereferenced from the start.
  _activeAbTest.Set(std::make_shared<AbTestGroups>(stored.value_or(AbTestGroups())));
}

Task<> ABTestService::ReceiveVariants() {
  if (_analyticsConfig.AbTestConfigs().empty()) {
    co_return Log::Warning("[AbTestService] will not work");
  }
  AbTestGroups found;
  for (const ABTestConfig& test : _analyticsConfig.AbTestConfigs()) {
    // The second check skips an id that is configured twice.
    if (_activeAbTest.Value()->Contains(test.ID()) || found.Contains(test.ID())) continue;
    std::string group = co_await GetVariant(&test);
    // A test without an answer is not stored, so the next call asks again.
    if (!group.empty()) found.Set(test.ID(), group);
  }

  // Copied only now, since the web app's groups may have come in meanwhile.
  auto groups = std::make_shared<AbTestGroups>(*_activeAbTest.Value());
  groups->Merge(found);
  _activeAbTest.Set(groups);
  _storage.Save(AbTestGroups::StorageKey, *groups);
  if (!_analyticsConfig.UseLumoAbTest()) groups->SetAsUserProperty(_eventService);
  Log::Info("[ABTestService] User Abtest: {}", groups->Names());
}

Task<std::string> ABTestService::GetVariant(const ABTestConfig* test) {
  if (test->EnableTesting() && Application::Launch().driven) {
    Log::Warning("[ABTestService] Abtest - {} editor testing enabled", test->Name());
    co_return test->SelectedVariantForTesting();
  }
  if (test->VariantHandler() && !co_await test->VariantHandler()->CanGet()) {
    Log::Warning("[ABTestService] Abtest - {} not allowed", test->Name());
    // Not empty, so it is stored as a group and the rule is not asked again.
    co_return test->Name() + AbTestGroups::OfflineSuffix;
  }
  auto group = co_await GetAbtestVariant(_ravoRequests, test->ID(), test->Name());
  if (group && !_analyticsConfig.UseLumoAbTest()) {
    SendAbTestEvent(_eventService, test->Name(), *group);
  }
  co_return group.value_or("");
}

}  // namespace VezodOdod::Ravo
