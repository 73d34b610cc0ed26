// The components that every start scene holds.
#include "core/app/DeviceProperties.h"
#include "core/app/UserPreferences.h"
#include "core/signals/AppSignals.h"
#include "engine/Engine.h"
#include "engine/device/Device.h"

using VelmoCore::Utils::DeviceData::DeviceProperties;
using FrameworkPreferences = VelmoCore::Utils::UserPrefs::UserPreferences;

// Counts the launch and announces it, from its create hook: listeners must come before it in the
// scene.
class StartApp : public Component {
  void OnCreate() override {
    bool isUpdated = RecordVersion(Application::Launch().version);
    FrameworkPreferences::SetSession(FrameworkPreferences::Session() + 1);
    DeviceProperties::Load();

    Signals::Get<AppLaunchSignal>().Dispatch();
    if (isUpdated) Signals::Get<AppUpdateSignal>().Dispatch();
  }

  // True when the version is new to a user of an earlier one.
  static bool RecordVersion(const std::string& version) {
    std::vector<std::string> versions = FrameworkPreferences::AppAllVersions();
    if (std::ranges::count(versions, version) > 0) return false;

    if (FrameworkPreferences::Session() > 0) FrameworkPreferences::SetIsOldUser(true);
    if (FrameworkPreferences::IsOldUser() && versions.empty()) versions.push_back("old_version");
    versions.push_back(version);
    FrameworkPreferences::SetAppAllVersions(versions);
    return FrameworkPreferences::IsOldUser();
  }

  ENGINE_COMPONENT(StartApp, Component);
};

// Keeps all below it for the whole run. A later one goes at once, with all below it.
class StartAppPersistentContainer : public Component {
  void OnCreate() override {
    if (_instance) return Object().DestroyNow();
    _instance = this;
    Object().KeepAcrossScenes();
  }

  static inline Ref<StartAppPersistentContainer> _instance;

  ENGINE_COMPONENT(StartAppPersistentContainer, Component);
};

namespace VezodOdod::Utils::ReleaseConfiguration {

// Keeps the screen awake and fixes the frame rate.
class ReleaseAppConfiguration : public Component {
 private:
  void OnFirstFrame() override {
    Device::KeepsScreenAwake() = true;
    Application::SetFrameRate(targetFPS);
    Object().KeepAcrossScenes();
  }

  int targetFPS = 60;

  ENGINE_COMPONENT(ReleaseAppConfiguration, Component, Fields(targetFPS));
};

}  // namespace VezodOdod::Utils::ReleaseConfiguration
