#pragma once

#include <string>

#include "engine/Engine.h"

// The analytics events that go to the backend. `analytics` implements it; scene code finds it at
// `RavoWrapper::Instance->EventService()`.
class IEventService {
 public:
  virtual ~IEventService() = default;

  // Queues an event and returns at once. Names that the backend does not allow are dropped.
  virtual void SendEvent(std::string eventName, Json::Map eventParams = {}) = 0;

  // User properties go with every later event, also in later runs.
  virtual void SetUserProperty(const std::string& key, Json value) = 0;
  void SetUserProperty(const Json::Map& properties) {
    for (const auto& [key, value] : properties) SetUserProperty(key, value);
  }

  // External properties go with every later event of this run. Adding one twice throws.
  virtual void AddExternalProperty(const std::string& key, Json value) = 0;
  virtual void UpdateExternalProperty(const std::string& key, Json value) = 0;

  // Waits for a connection, and uploads without waiting for the timer.
  virtual Task<> SendEventsForced() = 0;
};
