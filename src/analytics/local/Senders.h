// What the hub knows of the components on its object.
#pragma once

#include <string>
#include <vector>

#include "formats/Value.h"

namespace VelmoCore::Analytics {

using formats::Hashtable;
using formats::Value;

class AnalyticCompositor;

// Only `Ruzud` has a sender.
enum class AnalyticsType { Ruzud, Amplitude, Facebook, Appsflyer, Ajust };

// The typed slots of a row. A column's name is its key there.
// clang-format off
enum class RuzudColumns {
  param_int_0 = 6, param_int_1, param_int_2, param_int_3, param_int_4,
  param_int_5, param_int_6, param_int_7, param_int_8, param_int_9,
  param_float_0, param_float_1, param_float_2, param_float_3, param_float_4,
  param_float_5, param_float_6, param_float_7, param_float_8, param_float_9,
  param_str_0, param_str_1, param_str_2, param_str_3, param_str_4,
  param_str_5, param_str_6, param_str_7, param_str_8, param_str_9,
  param_time_0, param_time_1, param_time_2, param_time_3, param_time_4, param_time_5,
};
// clang-format on

struct EventProperty {
  // Tells the reader what the value means; it is not stored.
  std::string name;
  RuzudColumns column;
  Value value;
};
using EventProperties = std::vector<EventProperty>;

class IAnalyticComponent {
 public:
  virtual ~IAnalyticComponent() = default;
  // Called once, when the hub is created: perhaps before this component's own create hook.
  virtual void InitComponent(AnalyticCompositor& hub) = 0;
};

class IAnalyticType {
 public:
  virtual ~IAnalyticType() = default;
  virtual AnalyticsType TypeAnalytics() const = 0;
};

class ISender : public virtual IAnalyticType, public virtual IAnalyticComponent {
 public:
  virtual void SendEvent(const std::string& eventName, const EventProperties& properties = {}) = 0;
};

// User properties go with every later event, also in later runs.
class ISetProperty : public virtual IAnalyticType, public virtual IAnalyticComponent {
 public:
  // A table as the value stands for its entries, and the key is then not stored.
  virtual void SetUserProperty(const std::string& key, const Value& value) = 0;
  virtual void SetUserProperties(const Hashtable& properties) = 0;
};

class IAnalyticComplex : public ISender, public ISetProperty {};

}  // namespace VelmoCore::Analytics
