// What shows the ads, and what a tap on one leads to: the parental gate, then the store.
#include "webapp/crosspromo/AdComponents.h"
#include "analytics/local/AnalyticCompositor.h"
#include "core/connectivity/InternetChecker.h"
#include "core/platform/InstalledAppChecker.h"
#include "core/storage/Prefs.h"
#include "core/web/CachedLoaders.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/graphics/RawImage.h"
#include "engine/device/Links.h"
#include "engine/tween/Tweens.h"
#include "ui/lists/UiScrollBase.h"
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
