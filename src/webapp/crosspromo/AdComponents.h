#pragma once

#include "core/platform/InstalledAppChecker.h"
#include "core/storage/Prefs.h"
#include "core/web/CachedLoaders.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/tween/Tweens.h"
#include "ui/lists/UiScrollBase.h"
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
    const ImagesProperty* image = GetImagePropByType(ad.Images, _imageType);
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
  ImagePropertyType _imageType = ImagePropertyType::iconbutton;
  Vec2 _showPosition{0, 0};
  float _durationTween = 1;
  Vec2 _hidePosition{0, 0};
  bool _started = false;
  AdList _ads;
  std::vector<AdContainer> _shown;
  std::optional<AdContainer> _ad;
  Tween _move;

  ENGINE_COMPONENT(AdButton, Component,
                   Fields(_keyName, _rawImage, _imageType, _showPosition,
                          (_durationTween, AtLeast(0))),
                   Operations(Show, Hide, TryGoToStore));
};

// What a row of one key's ads shares: it gets its list once, and keeps it as the controller
// refreshes it. Shown and hidden are only where its content is and how clear.
class AdComponentBase : public Component {
 public:
  void Show() { OnShow(); }
  void Hide() { OnHide(); }

 protected:
  virtual void OnInit() {}
  virtual void OnShow() {
    Object().SetActive(true);
    MoveTo({0, 0});
    FadeTo(1);
  }
  virtual void OnHide() {
    MoveTo(_hideContentPosition, [this] { _onHide(); });
    FadeTo(0);
  }

  // A tile for each ad, in the list's order, under `parent`. Which apps are left out because they
  // are installed here is the controller's choice, per key.
  void MakeTiles(Ref<SceneObject> parent) {
    for (const AdContainer& ad : *_ads) {
      Ref<SceneObject> tile = Instantiate(_iconTemplate, parent);
      tile->SetActive(true);
      Ref<AdPanelIcon> icon = tile->GetComponent<AdPanelIcon>();
      icon->InitIcon(ad);
      _icons.push_back(icon);
    }
  }

  // In a row about the middle.
  void LayOut(float spacing) {
    for (size_t i = 0; i < _icons.size(); ++i) {
      auto rect = _icons[i]->GetComponent<RectTransform>();
      float step = rect->Size().x + spacing;
      rect->SetAnchoredPosition({(float(i) - float(_icons.size() - 1) / 2) * step, 0});
    }
  }

  Ref<RectTransform> Content() const {
    return _content ? _content->GetComponent<RectTransform>() : GetComponent<RectTransform>();
  }

  std::string _keyName = "None";
  Ref<SceneObject> _iconTemplate, _content;
  Ref<CanvasGroup> _canvasGroup;
  Ref<ScrollView> _scrollRect;
  Vec2 _hideContentPosition{0, -2048};
  float _durationTween = 0.3f;
  Event<> _onHide;
  AdList _ads;
  std::vector<Ref<AdPanelIcon>> _icons;

 private:
  void OnCreate() override {
    if (_keyName == "None") return Log::Warning("jsonPropertyKey is None key");
    Signals::Get<WaitAdContainers>().AddListener(this, &AdComponentBase::InitAdComponent);
    Signals::Get<TryGetAdContainers>().Dispatch(_keyName);
  }
  void OnDestroy() override { Signals::Get<WaitAdContainers>().RemoveListenersOf(this); }

  void InitAdComponent(const std::string& key, AdList ads) {
    if (_ads || key != _keyName) return;
    Signals::Get<WaitAdContainers>().RemoveListenersOf(this);
    _ads = std::move(ads);
    Log::Info("[Advertising] {} shows {} ads", Object().Path(), _ads->size());
    OnInit();
  }

  // A move or a fade that is overtaken stops where it is, without its end.
  void MoveTo(Vec2 position, std::function<void()> done = {}) {
    _move.Kill();
    Ref<RectTransform> content = Content();
    if (!content) return;
    _move = Tweens::To(content, &RectTransform::AnchoredPosition,
                       &RectTransform::SetAnchoredPosition, position, _durationTween);
    if (done) _move = _move.OnComplete({this, std::move(done)});
  }
  void FadeTo(float alpha) {
    _fade.Kill();
    if (_canvasGroup) _fade = Tweens::Fade(_canvasGroup, alpha, _durationTween);
  }

  Tween _move, _fade;

  ENGINE_COMPONENT(AdComponentBase, Component,
                   Fields(_keyName, _iconTemplate, _content, _canvasGroup, _scrollRect,
                          _hideContentPosition, (_durationTween, AtLeast(0)), _onHide),
                   Operations(Show, Hide));
};

// A row of the icons of one key's ads. Up to five sit still about the middle, closer on a narrow
// screen; more scroll.
class AdPanel : public AdComponentBase {
 private:
  static constexpr size_t StillIcons = 5;

  void OnInit() override {
    MakeTiles(_content ? _content : Object());
    Arrange();
  }
  void OnShow() override {
    AdComponentBase::OnShow();
    Arrange();
  }

  void Arrange() {
    if (_icons.size() > StillIcons) {
      LayOut(Screen::Aspect() < 1.4f ? _spacingForTablets : _spacingForPhone);
      if (_scrollRect) _scrollRect->SetEnabled(true);
      if (_uiScrollBase) _uiScrollBase->Init();
    } else if (_icons.size() < StillIcons) {
      if (_scrollRect) _scrollRect->SetEnabled(false);
      LayOut(Screen::Aspect() < 1.4f ? _spacingForTablets : _spacingForPhone);
    } else if (!_laidOut) {
      LayOut(Screen::Aspect() < 1.4f ? _spacingForTablets : _spacingForPhone);
    }
    _laidOut = true;
  }

  Ref<Scroll::UI::UiScrollBase> _uiScrollBase;
  float _spacingForTablets = 180, _spacingForPhone = 280;
  bool _laidOut = false;

  ENGINE_COMPONENT(AdPanel, AdComponentBase,
                   Fields(_uiScrollBase, _spacingForTablets, _spacingForPhone));
};

// A row of banners that goes round without end, with arrows, once it holds two or more.
class AdBanners : public AdComponentBase {
 private:
  void OnInit() override {
    MakeTiles(_scrollRect && _scrollRect->Content() ? _scrollRect->Content()->Object()
              : _content                            ? _content
                                                    : Object());
    LayOut(_spacing);
    if (_icons.size() >= 2) {
      if (_uiInfiniteScroll) {
        // The list beside it learns of the new tiles first.
        if (auto list = _uiInfiniteScroll->GetComponent<Scroll::UI::UiScrollBase>()) list->Init();
        _uiInfiniteScroll->Init();
      }
    } else {
      if (_arrowsParent) _arrowsParent->SetActive(false);
      if (_scrollRect) _scrollRect->SetEnabled(false);
    }
  }

  Ref<Scroll::UI::UiInfiniteScroll> _uiInfiniteScroll;
  Ref<SceneObject> _arrowsParent;
  float _spacing = 24;

  ENGINE_COMPONENT(AdBanners, AdComponentBase, Fields(_uiInfiniteScroll, _arrowsParent, _spacing));
};

}  // namespace VelmoCore::Advertising
