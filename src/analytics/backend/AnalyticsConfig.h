#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/scope/Installers.h"

namespace VezodOdod::Ravo {

// An audience rule: whether this user may take part in a test.
class IAbTestVariantHandler {
 public:
  virtual ~IAbTestVariantHandler() = default;
  virtual Task<bool> CanGet() = 0;
};

// One of the backend's tests that the app asks for.
class ABTestConfig {
 public:
  const std::string& Name() const { return _name; }
  int ID() const { return _id; }
  // Null lets everybody in.
  IAbTestVariantHandler* VariantHandler() const { return _variantHandler.get(); }
  // Forces a group, but only while a script drives the app.
  bool EnableTesting() const { return _enableTesting; }
  const std::string& SelectedVariantForTesting() const { return _selectedVariantForTesting; }

 private:
  std::string _name;
  int _id = 0;
  bool _enableTesting = false;
  // A reminder of the groups that can be forced.
  std::vector<std::string> _allVariants;
  std::string _selectedVariantForTesting;
  std::unique_ptr<IAbTestVariantHandler> _variantHandler;

  ENGINE_RECORD(ABTestConfig, Fields(_name, _id, _enableTesting, _allVariants,
                                     _selectedVariantForTesting, _variantHandler));
};

// Given to the backend scope, it brings the event and A/B test services into it.
class AnalyticsConfig : public ConfigAsset, public IAnalyticsConfig {
 public:
  // Where events are uploaded. In data, one that begins with a slash lies on the app's server.
  std::string Address() const {
    return _address.starts_with('/') ? Application::Launch().server + _address : _address;
  }
  // Of the app's own panel, and of the one that the maker's apps share.
  const std::string& Token() const { return _token; }
  const std::string& CommonMoreAppsToken() const { return _commonMoreAppsToken; }
  int MaxSyncEvents() const { return _maxSyncEvents; }
  // Seconds between uploads.
  int Delay() const { return _sendDelay; }
  bool IsSandbox() const { return _isSandbox; }
  const std::vector<ABTestConfig>& AbTestConfigs() const { return _abTestConfigs; }
  // Leaves the reporting of groups to `LumoAbTests`.
  bool UseLumoAbTest() const { return _useLumoABTest; }
  int DefaultAbTestId() const { return defaultAbTestId; }
  const std::string& DefaultAbTestVariant() const { return defaultAbTestVariant; }

  void Install(ContainerBuilder& builder) override;
  Task<> InitAsync(ServiceContainer& services) override;

 private:
  std::string _address, _token, _commonMoreAppsToken;
  int _maxSyncEvents = 100;
  int _sendDelay = 10;
  bool _isSandbox = true;
  std::vector<ABTestConfig> _abTestConfigs;
  bool _useLumoABTest = false;
  int defaultAbTestId = 0;
  std::string defaultAbTestVariant;

  ENGINE_TYPE(AnalyticsConfig, ConfigAsset,
              Fields(_address, _token, _commonMoreAppsToken, _maxSyncEvents,
                     (_sendDelay, AtLeast(0)), _isSandbox, _abTestConfigs, _useLumoABTest,
                     defaultAbTestId, defaultAbTestVariant));
};

}  // namespace VezodOdod::Ravo
