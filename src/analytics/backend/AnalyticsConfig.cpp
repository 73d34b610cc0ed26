/*
 * Registers this config and the analytics services in the container, then starts AnalyticsService
 * from it.
 */
#include "analytics/backend/AnalyticsConfig.h"

#include "analytics/backend/AnalyticsService.h"
#include "analytics/backend/UserTracker.h"

namespace VezodOdod::Ravo {

void AnalyticsConfig::Install(ContainerBuilder& builder) {
  builder.RegisterInstance(this);
  builder.Register<AnalyticsService>();
  builder.Register<ABTestService>();
  builder.Register<EventDataService>();
  builder.Register<EventService>().As<IEventService>();
  builder.Register<UserTracker>();
}

Task<> AnalyticsConfig::InitAsync(ServiceContainer& services) {
  // Install must have run first, since Resolve looks up what it registered.
  return services.Resolve<AnalyticsService>().InitAsync();
}

}  // namespace VezodOdod::Ravo
