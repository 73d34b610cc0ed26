#include "games/shapes/ParentsCorner.h"
#include "core/app/UserPreferences.h"
#include "core/connectivity/InternetChecker.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/Text.h"
#include "engine/device/Device.h"
#include "engine/device/Links.h"
#include "engine/localization/Localization.h"
#include "engine/scene/Application.h"
#include "games/shapes/Kernel.h"
#include "games/shapes/ParentalGatePopup.h"
#include "games/shapes/Popups.h"
#include "games/shapes/Rating.h"

namespace Shapes {

// Asks whether the family likes the app: a yes leads to the store page, a no to writing to the
// maker, behind the parents' gate. Each opening starts on the question.
class RatingPopup : public PopupForm {
 public:
  void ShowView(int index) {
    for (size_t i = 0; i < _views.size(); ++i) {
      if (_views[i]) _views[i]->SetActive(static_cast<int>(i) == index);
    }
  }
  void LikeApp(bool like) {
    if (like || !_statisticManager) return;
    // FNV-1a of the version, so that a later version can ask again.
    uint32_t hash = 2166136261u;
    for (unsigned char c : VelmoCore::Utils::UserPrefs::UserPreferences::LastAppVersion()) {
      hash = (hash ^ c) * 16777619u;
    }
    _statisticManager->SetValue(StatisticKey::DoNotLike, static_cast<int32_t>(hash));
    _statisticManager->Save();
  }
  // A yes leads to the store page, in the app's language, and counts as the family's rating.
  void OpenStorePage() {
    if (_ratingManager) _ratingManager->RequestReview();
  }
  // The question names the store of the device.
  void UpdateRateRequest() {
    if (_request2Text) {
      bool android = Device::Info().platform == "Android";
      _request2Text->SetText(
          Localization::Format("LikingQuestion", {android ? "Google Play" : "App Store"}));
    }
    if (_statisticManager) _statisticManager->IsShowedRate = true;
  }
  // The answers themselves are the template's buttons; these two have nothing more to do.
  void Rate() {}
  void DontLike() {}
  // Through the gate; either answer closes the popup, and a right one opens the letter.
  // Whether writing to the maker asks the parents' gate first; each opening asks it.
  bool UseParentalGate() const { return _useParentalGate; }
  void SetUseParentalGate(bool use) { _useParentalGate = use; }
  void ContactUs() {
    if (!_useParentalGate) return Close();
    if (ParentalGatePopup* gate = ParentalGatePopup::Open()) {
      gate->OnAccessGrantedAction({this,
                                   [this] {
                                     Close();
                                     SettingsPopup::WriteToTheMaker();
                                   }})
          .OnAccessDeniedAction({this, [this] { Close(); }});
    }
  }
  void Close() { Hide(); }

 private:
  void OnExpose() override {
    PopupForm::OnExpose();
    _useParentalGate = true;
    _statisticManager = GameBase::IoC::Resolve<StatisticManager>();
    _ratingManager = GameBase::IoC::Resolve<RatingManager>();
    ShowView(0);
  }
  void OnDispose() override {
    _statisticManager = nullptr;
    _ratingManager = nullptr;
    PopupForm::OnDispose();
  }
  void OnActivate() override {
    PopupForm::OnActivate();
    if (_ratingManager) _ratingManager->SetWasRatingRequested(true);
    UpdateRateRequest();
  }

  // The popup that a missing connection would show, and whether the system's own rating was
  // wanted: kept for the templates, which no operation reads.
  std::string _connectionAlertPopupName;
  bool showNative = false;
  std::vector<Ref<SceneObject>> _views;
  Ref<Text> _request2Text;
  StatisticManager* _statisticManager = nullptr;
  RatingManager* _ratingManager = nullptr;
  bool _useParentalGate = true;

  ENGINE_COMPONENT(RatingPopup, PopupForm,
                   Fields(_connectionAlertPopupName, _views, _request2Text, showNative),
                   Operations(ShowView, LikeApp, OpenStorePage, UpdateRateRequest, ContactUs, Rate,
                              DontLike, Close));
};

// The terms and the privacy page, to be accepted once. Offline, their links open the copies that
// come with the game.
class AgreementPopup : public PopupForm {
 public:
  void OnAcceptButton() {
    if (mStatisticManager) {
      mStatisticManager->SetValue(StatisticKey::Agreement, 1);
      mStatisticManager->Save();
    }
    Hide();
  }
  void OpenTermOfUse() { OpenPage(&Config::TermOfUseUrl, "TermsOfUse"); }
  void OpenPrivacyOfPolicy() { OpenPage(&Config::PrivacyPolicyUrl, "PrivacyPolicy"); }

 private:
  void OnExpose() override {
    PopupForm::OnExpose();
    mConfig = GameBase::IoC::Resolve<Config>();
    mStatisticManager = GameBase::IoC::Resolve<StatisticManager>();
  }
  void OnDispose() override {
    mConfig = nullptr;
    mStatisticManager = nullptr;
    PopupForm::OnDispose();
  }
  // Offline, the copy that comes with the game is a form of its own, over this one.
  void OpenPage(std::string Config::* page, std::string offlineForm) {
    auto checker = VelmoCore::UtilsLocal::InternetConnection::InternetChecker::Instance();
    if (!checker) return;
    checker->CheckConnection({this, [this, page, offlineForm](bool online) {
                                if (!online) {
                                  if (FormManager* forms = Manager()) forms->Activate(offlineForm);
                                } else if (mConfig) {
                                  Links::Open(Config::AddressOf(mConfig->*page));
                                }
                              }});
  }

  Config* mConfig = nullptr;
  StatisticManager* mStatisticManager = nullptr;

  ENGINE_COMPONENT(AgreementPopup, PopupForm,
                   Operations(OnAcceptButton, OpenTermOfUse, OpenPrivacyOfPolicy));
};

// Hands a button to the rating manager.
class ReviewRequest : public Component {
 public:
  void RequestReview() {
    if (auto* rating = GameBase::IoC::Resolve<RatingManager>()) rating->RequestReview();
  }

  ENGINE_COMPONENT(ReviewRequest, Component, Operations(RequestReview));
};

// The terms and the privacy page that come with the game, for when there is no connection. Their
// templates hold the texts; they come and go as the other popups do.
class TermsOfUseDialog : public PopupForm {
  ENGINE_COMPONENT(TermsOfUseDialog, PopupForm);
};
class PrivacyPolicyDialog : public PopupForm {
  ENGINE_COMPONENT(PrivacyPolicyDialog, PopupForm);
};

// Tells that the connection is missing; which of its buttons closes it is its template's.
class ConnectionAlertPopup : public PopupForm {
  ENGINE_COMPONENT(ConnectionAlertPopup, PopupForm);
};

// Asks before the app closes.
class ExitPopup : public PopupForm {
 public:
  void Quit() { Application::Quit(); }

  ENGINE_COMPONENT(ExitPopup, PopupForm, Operations(Quit));
};

}  // namespace Shapes
