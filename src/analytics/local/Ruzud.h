#pragma once

#include <memory>

#include "analytics/local/AnalyticCompositor.h"

namespace VelmoCore::Analytics {

// Keeps each event as a row of the store "user-prefs-sync". Nothing is uploaded.
class Ruzud : public Component, public IAnalyticComplex {
 public:
  // Every event rewrites the whole file, so the oldest rows give way.
  static constexpr size_t MostRows = 300;

  // Throws `DuplicateKey`, and writes nothing, when two values claim one key of the row.
  void SendEvent(const std::string& eventName, const EventProperties& properties = {}) override;
  AnalyticsType TypeAnalytics() const override { return AnalyticsType::Ruzud; }
  void InitComponent(AnalyticCompositor& hub) override { _hub = hub; }
  void SetUserProperty(const std::string& key, const Value& value) override;
  void SetUserProperties(const Hashtable& properties) override;

 private:
  Hashtable ReadMainProperties() const;
  void Store(const Hashtable& row);

  Ref<AnalyticCompositor> _hub;
  std::shared_ptr<Prefs::Data> _rows;
  // As they were at the run's first event.
  Hashtable _mainProperties = nullptr;
  int _index = 0;

  ENGINE_COMPONENT(Ruzud, Component);
};

}  // namespace VelmoCore::Analytics
