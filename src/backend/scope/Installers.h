// How code above the backend adds its services to the backend scope.
#pragma once

#include "engine/Engine.h"
#include "engine/inject/ContainerBuilder.h"

namespace VezodOdod::Ravo {

// Listed in the scope's `externalInstallers`.
class ExternalInstaller : public Component {
 public:
  virtual void Install(ContainerBuilder& builder) {}

  ENGINE_COMPONENT(ExternalInstaller, Component);
};

// The scope's `analyticsConfig`: a configuration asset that also knows the analytics services.
class IAnalyticsConfig {
 public:
  virtual ~IAnalyticsConfig() = default;

  // Registers the configuration under its own type and the services, one as `IEventService`.
  // `RavoRequests`, `UserService`, `GameCustomDataService` and `InternetChecker` can be injected.
  virtual void Install(ContainerBuilder& builder) = 0;
  // The start-up step that follows the first attempt to identify the user. A failure is logged.
  virtual Task<> InitAsync(ServiceContainer& services) = 0;
};

}  // namespace VezodOdod::Ravo
