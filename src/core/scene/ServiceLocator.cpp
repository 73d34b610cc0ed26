/*
 * Keeps services by type name and owns the fallback locator that is made when there is no current
 * one.
 */
#include "core/scene/ServiceLocator.h"

#include "engine/tasks/Phase.h"

namespace VezodOdod::SimpleIoC::Core {
namespace {

std::unique_ptr<ServiceLocator> forTheRun;
const FrameStep forgetServices(Phase::Shutdown, [] { forTheRun.reset(); });

}  // namespace

ServiceLocator& ServiceLocator::CurrentOrNew() {
  // The constructor sets _current, which is why it can be dereferenced straight afterwards.
  if (!_current) forTheRun = std::make_unique<ServiceLocator>();
  return *_current;
}

void ServiceLocator::Add(const std::type_info& type, std::any service) {
  // A taken name leaves the first service in place, and the second registration throws.
  if (!_services.emplace(ShortName(type), std::move(service)).second) {
    throw std::invalid_argument(fmt::format("The service {} is registered twice", ShortName(type)));
  }
}

const std::any& ServiceLocator::At(const std::type_info& type) const {
  auto found = _services.find(ShortName(type));
  if (found == _services.end()) {
    throw std::out_of_range(fmt::format("The service {} is not registered", ShortName(type)));
  }
  return found->second;
}

}  // namespace VezodOdod::SimpleIoC::Core
