/*
 * Declares one builder for each kind of property set, which `AppTrack` fetches as a component of
 * its object and calls when it sends. The builders are virtual, so a derived component can change
 * the properties of single events and leave the rest.
 */
#pragma once

#include <string>

#include "analytics/local/Senders.h"
#include "engine/Engine.h"

namespace VelmoCore::Analytics {

// Builds the properties of `AppTrack`'s events. It stands on the same object.
class EventParams : public Component {
 public:
  virtual Hashtable GetUserPropertyParams() const;
  virtual Hashtable GetCurrentVersionPropertyParams() const;
  virtual EventProperties GetAppStatusParams() const;
  virtual EventProperties GetInstalledAppParams(const std::string& code,
                                                const std::string& package) const;
  virtual EventProperties GetCurrentVersionEventParams() const;
  virtual EventProperties GetStartSessionEventParams() const;
  virtual EventProperties GetStartVersionEventParams() const;
  virtual EventProperties GetInstallEventParams() const;
  virtual EventProperties GetCohortEventParams() const;
  virtual EventProperties GetErrorEventParams(const std::string& message,
                                              const std::string& stack) const;

 protected:
  virtual void OnAwakened() {}

 private:
  // Closed to derived classes, which do their setup in `OnAwakened` instead.
  void OnCreate() final { OnAwakened(); }

  ENGINE_COMPONENT(EventParams, Component);
};

}  // namespace VelmoCore::Analytics
