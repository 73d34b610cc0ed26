// What shows the ads, and what a tap on one leads to: the parental gate, then the store.
#include "webapp/crosspromo/AdComponents.h"
#include "analytics/local/AnalyticCompositor.h"
#include "core/connectivity/InternetChecker.h"
#include "core/platform/InstalledAppChecker.h"
#include "core/storage/Prefs.h"
#include "core/web/CachedLoaders.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Links.h"
#include "engine/tween/Tweens.h"
#include "ui/screens/ScreenConfiguration.h"
#include "ui/screens/ScreenSignals.h"

namespace VelmoCore::Advertising {
namespace {

using UtilsLocal::InternetConnection::InternetChecker;

}  // namespace

void AdPanelIcon::Show() {
  const ImagesProperty* image = GetImagePropByType(_ad.Images, _imageType);
  if (image && _rawImage) {
    _rawImage->SetTexture(
        UtilsLocal::LocalLoad::LoadTextureFromCache::GetTextureByPath(image->LocalPathImage));
  }
}

// A row of the icons of one key's ads. It gets its list once, and keeps it as the controller
// refreshes it.
class AdPanel : public Component {
 private:
  void OnCreate() override {
    if (_keyName == "None") return Log::Warning("jsonPropertyKey is None key");
    Signals::Get<WaitAdContainers>().AddListener(this, &AdPanel::InitAdComponent);
    Signals::Get<TryGetAdContainers>().Dispatch(_keyName);
  }
  void OnDestroy() override { Signals::Get<WaitAdContainers>().RemoveListenersOf(this); }

  void InitAdComponent(const std::string& key, AdList ads) {
    if (_ads || key != _keyName) return;
    Signals::Get<WaitAdContainers>().RemoveListenersOf(this);
    _ads = std::move(ads);
    Log::Info("[Advertising] {} shows {} ads", Object().Path(), _ads->size());
    std::vector<Ref<SceneObject>> tiles;
    for (const AdContainer& ad : *_ads) {
      // Apps that are installed here already are not offered.
      if (Utils::AppChecker::InstalledAppChecker::CheckInstallApp(ad.UrlScheme)) continue;
      Ref<SceneObject> tile = Instantiate(_iconTemplate, _content ? _content : Object());
      tile->SetActive(true);
      tile->GetComponent<AdPanelIcon>()->InitIcon(ad);
      tiles.push_back(tile);
    }
    // In a row about the middle, closer on a narrow screen.
    float spacing = Screen::Aspect() < 1.4f ? _spacingForTablets : _spacingForPhone;
    for (size_t i = 0; i < tiles.size(); ++i) {
      auto rect = tiles[i]->GetComponent<RectTransform>();
      float step = rect->Size().x + spacing;
      rect->SetAnchoredPosition({(float(i) - float(tiles.size() - 1) / 2) * step, 0});
    }
  }

  std::string _keyName = "None";
  Ref<SceneObject> _iconTemplate, _content;
  float _spacingForTablets = 36, _spacingForPhone = 56;
  AdList _ads;

  ENGINE_COMPONENT(AdPanel, Component,
                   Fields(_keyName, _iconTemplate, _content, _spacingForTablets, _spacingForPhone));
};

// Takes a tap on an ad to its store page, behind a connection test and the parental gate.
class AdGoToStore : public Component {
 private:
  void OnEnable() override {
    Signals::Get<OpenAppStore>().AddListener(this, &AdGoToStore::SendStore);
    Signals::Get<UI::ScreensSignals::ParentGateCloseSignal>().AddListener(
        this, &AdGoToStore::UnSubscribeParentGatePassed);
  }
  void OnDisable() override {
    Signals::Get<OpenAppStore>().RemoveListenersOf(this);
    Signals::Get<UI::ScreensSignals::ParentGateCloseSignal>().RemoveListenersOf(this);
    UnSubscribeParentGatePassed();
  }

  void SendStore(const AdContainer& ad) {
    _ad = ad;
    auto answer = [this](bool online) {
      using namespace UI::ScreensSignals;
      // The answer may come after the panel has gone.
      if (!IsActiveAndEnabled()) return;
      if (!online) {
        return Signals::Get<ShowScreenSignal>().Dispatch(_connectionAlertScreenID.ID());
      }
      Signals::Get<ShowScreenSignal>().Dispatch(_parentalGateScreenID.ID());
      // One gate answers one tap: a second tap does not listen twice.
      UnSubscribeParentGatePassed();
      Signals::Get<ParentalGatePassedSignal>().AddListener(this,
                                                           &AdGoToStore::OnParentalGatePassed);
    };
    if (Ref<InternetChecker> checker = InternetChecker::Instance()) {
      checker->CheckConnection({this, answer});
    } else {
      answer(true);
    }
  }

  void OnParentalGatePassed(bool passed) {
    if (!passed) return;
    UnSubscribeParentGatePassed();
    using namespace Analytics;
    EventProperties properties = {{"name", RuzudColumns::param_str_0, _ad.AppName}};
    if (Ref<AnalyticCompositor> hub = AnalyticCompositor::Instance()) {
      if (Ref<ISender> sender = hub->ReceiveSender()) {
        sender->SendEvent("tap_on_ads", properties);
        sender->SendEvent("tap_on_ads_parent_gate_true", properties);
      }
    }
    Links::Open(_ad.URLGoogleStore);
  }

  void UnSubscribeParentGatePassed() {
    Signals::Get<UI::ScreensSignals::ParentalGatePassedSignal>().RemoveListenersOf(this);
  }

  UI::ScreenInternalID _parentalGateScreenID, _connectionAlertScreenID;
  AdContainer _ad;

  ENGINE_COMPONENT(AdGoToStore, Component, Fields(_parentalGateScreenID, _connectionAlertScreenID));
};

}  // namespace VelmoCore::Advertising

namespace VelmoCore::Advertising {}  // namespace VelmoCore::Advertising

namespace VelmoCore::Advertising {}  // namespace VelmoCore::Advertising
