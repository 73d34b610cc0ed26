#pragma once

#include <string>
#include <vector>

#include "analytics/groups/AbTestConfiguration.h"

namespace VelmoCore::AbTest {

// A component on the recipient's object may keep the device out of a test.
class ICheckAbTestUsePossibility {
 public:
  virtual ~ICheckAbTestUsePossibility() = default;
  virtual bool CanUseAbTest(const AbTestProperty& test) = 0;
};

// Asks the server which groups it offers, and draws one for each test of the asset
// "AbTestConfiguration". It needs the device's id, so it comes after `StartApp`.
class AbTestsRecipient : public Component {
 public:
  // Whether the server has given a good reply in this run.
  bool IsInitialized() const { return _isInitialized; }
  // Runs a pass as soon as there is a connection.
  void Initialization();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  Task<> RunPass();
  // False when no reply came.
  Task<bool> AskServer();
  void Draw(const AbTestProperty& test);
  bool MayTake(const AbTestProperty& test) const;
  bool DependencyHolds(const DependentProperty& dependency) const;
  std::string ChooseGroup(const std::string& test) const;
  bool IsAvailable(const std::string& group) const;

  bool _initBySelf = false;
  // One that begins with a slash lies on the app's server.
  std::string _url = "/api/device_groups";

  Json _params;
  std::shared_ptr<AbTestConfiguration> _configuration;
  Ref<ICheckAbTestUsePossibility> _possibility;
  std::vector<std::string> _availableGroups, _previousGroups;
  bool _isInitialized = false;

  ENGINE_COMPONENT(AbTestsRecipient, Component, Fields(_initBySelf, _url));
};

}  // namespace VelmoCore::AbTest
