#pragma once

#include "core/platform/InstalledAppChecker.h"
#include "core/storage/Prefs.h"
#include "engine/canvas/graphics/RawImage.h"
#include "webapp/crosspromo/AdData.h"

namespace VelmoCore::Advertising {

// One ad of a panel: its icon, and a tap that goes to the store flow.
class AdPanelIcon : public Component {
 public:
  void InitIcon(const AdContainer& ad) {
    _ad = ad;
    Show();
  }
  void PressIcon() { Signals::Get<OpenAppStore>().Dispatch(_ad); }
  const AdContainer& Ad() const { return _ad; }

 private:
  void Show();

  Ref<RawImage> _rawImage;
  ImagePropertyType _imageType = ImagePropertyType::icon;
  AdContainer _ad;

  ENGINE_COMPONENT(AdPanelIcon, Component, Fields(_rawImage, _imageType), Operations(PressIcon));
};

// Which of the maker's apps are installed here, kept across runs; and an app that the child was
// sent to the store for, watched until it is installed.
class AdvertisingInstallApps : public Component {
 public:
  static bool GetAppIsWasBeenInstalled(const std::string& key) {
    return Store()->Get<bool>(key + "_isInstalled", false);
  }
  static bool GetTaskIsActive(const std::string& key) {
    return Store()->Get<bool>(key + "_taskIsActive", false);
  }
  static void SetTaskIsActive(const std::string& key, bool value) {
    Write(key + "_taskIsActive", value);
  }

  // Coming back, the app looks again.
  void OnPause(bool paused) override {
    if (!paused) CheckInstalledAppsWithoutTasks();
  }

  static void CheckInstalledAppsWithoutTasks() {
    for (const auto& [name, id] : Utils::AppChecker::InstalledAppChecker::AppIdCheck) {
      if (id.empty()) continue;
      Write(id + "_isInstalled", Utils::AppChecker::InstalledAppChecker::CheckInstallApp(id));
      Signals::Get<AppInstalledSignal>().Dispatch(id);
    }
  }

 private:
  static std::shared_ptr<::Prefs::Data> Store() {
    static std::shared_ptr<::Prefs::Data> store = ::Prefs::Load("user-prefs-advertising");
    return store;
  }
  static void Write(const std::string& key, bool value) {
    Store()->Set(key, value);
    Store()->Save();
  }

  void OnFirstFrame() override { CheckInstalledAppsWithoutTasks(); }
  void OnEnable() override {
    Signals::Get<OpeningStoreSignal>().AddListener(this,
                                                   &AdvertisingInstallApps::StartTrackDownload);
  }
  void OnDisable() override { Signals::Get<OpeningStoreSignal>().RemoveListenersOf(this); }

  void StartTrackDownload(const std::string& appId) {
    if (!appId.empty()) SetTaskIsActive(appId, true);
    _tracking.Stop();
    _tracking = StartRoutine(TrackAsync());
  }

  // One pass takes a second for each app of the table.
  Task<> TrackAsync() {
    for (bool haveActiveTask = true; haveActiveTask;) {
      haveActiveTask = false;
      for (const auto& [name, id] : Utils::AppChecker::InstalledAppChecker::AppIdCheck) {
        if (id.empty()) continue;
        co_await Seconds(1);
        if (!GetTaskIsActive(id)) continue;
        haveActiveTask = true;
        bool installed = Utils::AppChecker::InstalledAppChecker::CheckInstallApp(id);
        Write(id + "_isInstalled", installed);
        if (installed) {
          SetTaskIsActive(id, false);
          Signals::Get<AppInstalledSignal>().Dispatch(id);
        }
      }
    }
  }

  Task<> _tracking;

  ENGINE_COMPONENT(AdvertisingInstallApps, Component);
};

}  // namespace VelmoCore::Advertising
