#pragma once

#include "core/platform/InstalledAppChecker.h"
#include "core/storage/Prefs.h"
#include "core/web/CachedLoaders.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/tween/Tweens.h"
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
  static ::Prefs::Data* Store() { return &::Prefs::ForTheRun("user-prefs-advertising"); }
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

// One ad of a key, picked at random among the apps not installed here, that slides in from where
// it rests. A tap goes to the store flow.
class AdButton : public Component {
 public:
  void Show() {
    if (!_ads) return;
    // Its own copy, so that the controller's list stays whole.
    _shown.erase(
        std::remove_if(_shown.begin(), _shown.end(),
                       [](const AdContainer& ad) {
                         return AdvertisingInstallApps::GetAppIsWasBeenInstalled(ad.UrlScheme);
                       }),
        _shown.end());
    if (_shown.empty()) return;
    LoadAd(_shown[Random::Range(0, int(_shown.size()))]);
    MoveTo(_showPosition);
  }
  void Hide() { MoveTo(_hidePosition); }
  void TryGoToStore() {
    if (_ad) Signals::Get<OpenAppStore>().Dispatch(*_ad);
  }

 private:
  void OnCreate() override {
    if (_keyName == "None") return Log::Warning("jsonPropertyKey is None key");
    Signals::Get<WaitAdContainers>().AddListener(this, &AdButton::InitAdComponent);
    Signals::Get<TryGetAdContainers>().Dispatch(_keyName);
  }
  // Where it rests is known once it has been laid out.
  void OnFirstFrame() override {
    _hidePosition = GetComponent<RectTransform>()->AnchoredPosition();
    _started = true;
    if (_ads) Show();
  }
  void OnDestroy() override { Signals::Get<WaitAdContainers>().RemoveListenersOf(this); }

  void InitAdComponent(const std::string& key, AdList ads) {
    if (_ads || key != _keyName) return;
    Signals::Get<WaitAdContainers>().RemoveListenersOf(this);
    _ads = std::move(ads);
    _shown = *_ads;
    if (_started) Show();
  }

  void LoadAd(const AdContainer& ad) {
    _ad = ad;
    const ImagesProperty* image = GetImagePropByType(ad.Images, ImagePropertyType::iconbutton);
    if (!image || !_rawImage) return;
    auto texture =
        UtilsLocal::LocalLoad::LoadTextureFromCache::GetTextureByPath(image->LocalPathImage);
    _rawImage->SetTexture(texture);
    if (texture) _rawImage->GetComponent<RectTransform>()->SetSize(Vec2(texture->Size()));
  }

  void MoveTo(Vec2 position) {
    _move.Kill();
    Ref<RectTransform> rect = GetComponent<RectTransform>();
    _move = Tweens::To(rect, &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition,
                       position, _durationTween);
  }

  std::string _keyName = "None";
  Ref<RawImage> _rawImage;
  Vec2 _showPosition{0, 0};
  float _durationTween = 0.4f;
  Vec2 _hidePosition{0, 0};
  bool _started = false;
  AdList _ads;
  std::vector<AdContainer> _shown;
  std::optional<AdContainer> _ad;
  Tween _move;

  ENGINE_COMPONENT(AdButton, Component, Fields(_keyName, _rawImage, _showPosition, _durationTween),
                   Operations(Show, Hide, TryGoToStore));
};

}  // namespace VelmoCore::Advertising
