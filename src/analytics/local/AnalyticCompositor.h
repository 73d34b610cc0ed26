#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "analytics/local/Senders.h"
#include "analytics/local/UserPreferencesAnalytics.h"
#include "core/scene/ComponentSingleton.h"

namespace VelmoCore::Analytics {

// The hub of the local analytics. It knows the components that its object has when it is created,
// and must stand first among them.
class AnalyticCompositor : public ComponentSingleton<AnalyticCompositor> {
 public:
  UserPreferencesAnalytics& PrefsAnalytics() { return _prefsAnalytics.value(); }

  // The first that is a `T` and meets the predicate. Warns when there is none.
  template <class T>
  Ref<T> ReceiveComponent(const std::function<bool(const T&)>& predicate = {}) const {
    for (const Ref<IAnalyticComponent>& each : _components) {
      Ref<T> component = each.As<T>();
      if (component && (!predicate || predicate(*component))) return component;
    }
    Log::Warning("Component {} not exist", ShortName(typeid(T)));
    return {};
  }
  template <class T = ISender>
  Ref<T> ReceiveSender(AnalyticsType kind = AnalyticsType::Ruzud) const {
    return ReceiveComponent<T>([kind](const T& sender) { return sender.TypeAnalytics() == kind; });
  }

  // These go to every sender.
  void SendEvent(const std::string& eventName, const EventProperties& properties = {});
  void SetUserProperty(const std::string& key, const Value& value);
  void SetUserProperties(const Hashtable& properties);

  // Our engine gathers no usage, device or performance data, so there is nothing to switch off.
  void DisableAnalyticsCompletely() {}

 protected:
  void OnAwakened() override;

 private:
  std::optional<UserPreferencesAnalytics> _prefsAnalytics;
  std::vector<Ref<IAnalyticComponent>> _components;
  std::vector<Ref<IAnalyticComplex>> _senders;

  ENGINE_COMPONENT(AnalyticCompositor, ComponentSingleton<AnalyticCompositor>,
                   Operations(DisableAnalyticsCompletely));
};

}  // namespace VelmoCore::Analytics

using VelmoCore::Analytics::AnalyticCompositor;
