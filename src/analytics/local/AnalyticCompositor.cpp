#include "analytics/local/AnalyticCompositor.h"

namespace VelmoCore::Analytics {

void AnalyticCompositor::OnAwakened() {
  _prefsAnalytics.emplace();
  _components = Object().GetComponents<IAnalyticComponent>();
  _senders = Object().GetComponents<IAnalyticComplex>();
  for (const Ref<IAnalyticComponent>& component : _components) component->InitComponent(*this);
}

void AnalyticCompositor::SendEvent(const std::string& eventName,
                                   const EventProperties& properties) {
  for (const Ref<IAnalyticComplex>& sender : _senders) sender->SendEvent(eventName, properties);
}

void AnalyticCompositor::SetUserProperty(const std::string& key, const Value& value) {
  for (const Ref<IAnalyticComplex>& sender : _senders) sender->SetUserProperty(key, value);
}

void AnalyticCompositor::SetUserProperties(const Hashtable& properties) {
  for (const Ref<IAnalyticComplex>& sender : _senders) sender->SetUserProperties(properties);
}

// Brings the hub's template into the app for the whole run. A later one goes at once.
class AnalyticsPersistentContainer : public Component {
  void OnCreate() override {
    if (_current) return Object().DestroyNow();
    _current = this;
    // First, or the hub would leave a parent that does not survive.
    Object().KeepAcrossScenes();
    Instantiate(_template, Object());
  }

  static inline Ref<AnalyticsPersistentContainer> _current;
  Ref<SceneObject> _template;

  ENGINE_COMPONENT(AnalyticsPersistentContainer, Component, Fields(_template));
};

}  // namespace VelmoCore::Analytics
